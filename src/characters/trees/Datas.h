#pragma once

#include "characters/trees/DataVariable.h"

namespace Zorvik {

/// A blackboard: the named memory of one running tree. Content writes its first entries as `key: {DataFloat: 2}`.
class Datas final : public Object {
public:
    using Variable = std::shared_ptr<DataVariable>;

    Datas() = default;
    /// Starts unbuilt, from copies of the other's authored entries, so that neither sees the other's writes.
    Datas(const Datas& other);
    Datas& operator=(const Datas&) = delete;

    /// Makes the authored entries readable.
    void BuildDatas();
    bool builtData() const { return m_builtData; }
    const OrderedMap<std::string, Variable>& datasDictionary() const { return m_datas; }

    /// Throws if the key is present.
    void AddData(std::string key, Variable value);
    void SetData(const std::string& key, Variable value) { m_datas[key] = std::move(value); }
    /// Puts a new holder of the value under the key: `Store<DataTransform>("player", player->GetTransform())`.
    template <std::derived_from<DataVariable> Kind, class T>
    void Store(const std::string& key, T&& value) {
        const auto holder = std::make_shared<Kind>();
        holder->SetValue(std::forward<T>(value));
        SetData(key, holder);
    }
    /// False if the key was absent.
    bool RemoveData(const std::string& key) { return m_datas.Remove(key); }
    /// Shares the other's variables under the same keys. A key that is present here keeps its entry.
    void AddDatas(const Datas& other);

    bool HasData(std::string_view key) const { return m_datas.Contains(key); }
    template <std::derived_from<DataVariable> Kind>
    bool HasData(std::string_view key) const {
        return dynamic_cast<Kind*>(Find(key)) != nullptr;
    }

    /// Null if the key is absent.
    DataVariable* Find(std::string_view key) const;
    /// Throws if the key is absent.
    DataVariable& GetDataVariable(std::string_view key) const { return *m_datas.At(key); }
    /// Null if the entry is of another kind.
    template <std::derived_from<DataVariable> Kind>
    Kind* GetDataVariable(std::string_view key) const {
        return dynamic_cast<Kind*>(&GetDataVariable(key));
    }
    /// Throws if the key is absent or holds another type.
    template <class T>
    const T& GetData(std::string_view key) const {
        return dynamic_cast<const TypedVariable<T>&>(GetDataVariable(key)).Value();
    }

    /// On the blackboard of an asset: the latest one that was made from it, for a look in the debugger.
    Ref<Datas> datasInstance;

private:
    friend struct FieldTraits<Datas>;

    void CopyAuthoredEntries(const Datas& original, FieldCopier& copier);

    bool m_builtData = false;
    std::vector<std::string> m_variablesKeys;
    std::vector<Variable> m_variables;
    OrderedMap<std::string, Variable> m_datas;
};

template <>
struct FieldTraits<Datas> {
    static void Read(Datas& datas, const DataNode& node, ContentReader& reader);
    static void Copy(const Datas& from, Datas& to, FieldCopier& copier) { to.CopyAuthoredEntries(from, copier); }
};

} // namespace Zorvik
