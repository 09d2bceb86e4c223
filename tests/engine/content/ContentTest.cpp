/*
 * Checks how YAML in a content folder becomes templates, scene objects and assets. Small types
 * give the loader something to fill: Dog mixes plain values, a nested struct, references, a map, a
 * list of owned objects and a curve, while Breed is an asset that refers to other assets and into
 * templates. RegisterTypes makes them known by name, AddKennel writes the template that most tests
 * share, and the tests then load it, copy it or build on it. The last test feeds in broken files
 * and counts the errors.
 */
#include "support/EngineTest.h"

#include <fstream>

namespace Zorvik {
namespace {

enum class Season { Spring, Autumn };

// Not registered itself: content names a concrete kind such as Bark, and a registered type that
// does not derive from this one is refused, as templates/n shows.
struct Trick : Object {};

struct Bark : Trick {
    void Describe(Fields& fields) override { fields("times", times); }
    int times = 1;
};

struct Dog : Component {
    // Neither an Object nor a Component, so its Describe overrides nothing. It is read as a nested
    // map whose keys can be changed one at a time.
    struct Bowl {
        void Describe(Fields& fields) {
            fields("food", food);
            fields("water", water);
        }
        int food = 0;
        int water = 0;
    };

    void Describe(Fields& fields) override {
        fields("age", age);
        fields("coat", coat);
        fields("bowl", bowl);
        fields("home", home);
        fields("pal", pal);
        fields("walks", walks);
        fields("tricks", tricks);
        fields("growth", growth);
    }
    void Check(ContentCheck& check) override {
        // The limit itself passes: 30 is accepted and 31 is not.
        if (age > 30)
            check.Error("no dog is that old");
    }

    int age = 0;
    Color coat;
    Bowl bowl;
    Ref<Transform> home;
    Ref<Dog> pal;
    // The kennel stores 18446744073709551615 here, which is 2^64 - 1. A reader that went through a
    // double would round it.
    OrderedMap<Season, uint64_t> walks;
    std::vector<std::unique_ptr<Trick>> tricks;
    Curve growth;
};

struct Breed : Asset {
    void Describe(Fields& fields) override {
        fields.Required("title", title);
        fields("cousin", cousin);
        fields("example", example);
    }
    std::string title;
    Ref<Breed> cousin;
    Ref<Dog> example;
};

/// Works on a content folder of its own, which starts empty.
class ContentTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.contentFolders = {m_dataFolder}; }
    void RegisterTypes(TypeRegistry& types) override {
        types.Add<Bark>();
        types.Add<Breed>();
        types.Add<Dog>();
    }

    // Writes a template with two parameters and their defaults. The parameter pup fills both the
    // child's name and the path in pal, so a new value keeps the two in step. A $ looks an object
    // up by name, while ./ and .. walk from the object that holds the component: ../.. leads from
    // Yard/Rex back to the root.
    void AddKennel() {
        AddFile("templates/kennel.yaml", R"(
            params: {age: 2, pup: Rex}
            components:
              - Dog:
                  age: <age>
                  coat: FF0000/0.5
                  bowl: {food: 1, water: 2}
                  home: $Roof
                  pal: ./Yard/<pup>
                  walks: {Autumn: 18446744073709551615, Spring: 1}
                  tricks: [Bark: {times: 3}]
                  growth: [[0, 0], [2, 10]]
            children:
              - name: Yard
                children: [{name: <pup>, components: [Dog: {pal: ../..}]}, {name: Roof}, {name: Weeds}]
        )");
    }
};

TEST_F(ContentTest, AnInstanceGetsDeepCopiesOfTheTemplatesFields) {
    AddKennel();
    const Ref<Dog> original = Content::Get().Load<Dog>("kennel");
    const Ref<Dog> dog = Instantiate(original);
    EXPECT_FALSE(original->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(dog->age, 2);
    EXPECT_EQ(dog->coat, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(dog->home->GetObject().Path(), "kennel/Yard/Roof");
    // The reference has to lead to the new dog. Had it been copied as it stood, it would still
    // point into the template.
    EXPECT_EQ(dog->pal->pal, dog);
    EXPECT_EQ(dog->walks, (OrderedMap<Season, uint64_t>{{Season::Autumn, UINT64_MAX}, {Season::Spring, 1}}));
    // The curve runs from (0, 0) to (2, 10), so a quarter of the way along it gives 2.5.
    EXPECT_NEAR(dog->growth.Evaluate(0.5f), 2.5, 1e-5);
    EXPECT_EQ(dynamic_cast<Bark&>(*dog->tricks.at(0)).times, 3);
    EXPECT_NE(dog->tricks[0], original->tricks[0]);
    EXPECT_EQ(WriteField(dog->bowl).Find("water")->text, "2");
}

// The pieces merge by different rules. The bowl keeps its water of 2 because only food is given,
// while !replace drops both of the base's walks and leaves one. Yard is matched by name and
// changed in place, Gate is new, and overrides reaches Fido although he is a grandchild.
TEST_F(ContentTest, ATemplateChangesOnlyWhatItSaysOfItsBase) {
    AddKennel();
    const Ref<Dog> dog = Spawn<Dog>(R"(
        base: kennel
        with: {age: 9, pup: Fido}
        components: [Dog: {bowl: {food: 5}, walks: !replace {Spring: 4}}]
        children: [{name: Yard, scale: 2}, {name: Gate}]
        overrides:
          Fido: {active: false, components: [Dog: {age: 1}]}
        remove: [Weeds]
    )");
    EXPECT_EQ(dog->age, 9);
    EXPECT_EQ(std::pair(dog->bowl.food, dog->bowl.water), std::pair(5, 2));
    EXPECT_EQ(dog->walks.size(), 1u);
    EXPECT_EQ(dog->pal->Name(), "Fido");
    EXPECT_TRUE(dog->pal->age == 1 && dog->pal->pal == dog && !dog->pal->GetObject().IsActive());
    // Roof is scaled only through its parent Yard.
    EXPECT_EQ(dog->home->WorldScale(), Vec3(2));
    EXPECT_EQ(dog->GetTransform().ChildCount(), 2);
    EXPECT_FALSE(dog->GetObject().FindDescendant("Weeds"));
}

TEST_F(ContentTest, AssetsReferToEachOtherAndIntoTemplates) {
    AddKennel();
    // This file and dogs/c name each other as cousins, so one of them must be referred to before
    // it is completely read.
    AddFile("assets/b.yaml", "{type: Breed, title: Beagle, cousin: dogs/c, example: kennel#Yard/Rex}");
    AddFile("assets/dogs/c.yaml", "{base: b, title: Collie, cousin: b}");
    AddFile("assets/a.yaml", "{type: Breed, title: Akita, cousin: {title: Inline}}");
    const std::vector<Ref<Breed>> breeds = Content::Get().LoadAll<Breed>();
    // The inline cousin of assets/a is not counted as an asset of its own.
    ASSERT_EQ(breeds.size(), 3u);
    EXPECT_EQ(breeds[0]->cousin->title, "Inline");
    EXPECT_EQ(breeds[1]->cousin->cousin, breeds[1]);
    EXPECT_EQ(breeds[2]->Name(), "c");
    // The example is inherited from b, and it is the very object inside the loaded template, not a
    // copy.
    EXPECT_EQ(breeds[2]->example, Content::Get().Load<Dog>("kennel")->pal);
}

TEST_F(ContentTest, AFileIsReadOnlyOnce) {
    std::filesystem::create_directory(m_dataFolder / "templates");
    std::ofstream(m_dataFolder / "templates/pup.yaml") << "components: [Dog: {age: 3}]";
    Restart();
    Content::Get().Load<Dog>("pup");
    // With the folder gone, the load and the base below can only be answered from memory.
    std::filesystem::remove_all(m_dataFolder / "templates");
    EXPECT_EQ(Instantiate(Content::Get().Load<Dog>("pup"))->age, 3);
    EXPECT_EQ(Spawn<Dog>("base: pup")->age, 3);
}

TEST_F(ContentTest, EveryMistakeIsToldOnceWithItsFileAndLine) {
    struct Case {
        const char* file;
        // A std::string, since templates/s holds a zero byte that would end a C string early; its
        // length of 8 is therefore given by hand.
        std::string text;
        // Follows directly on the file name, hence the leading line number. It is null for
        // templates/t, which merely inherits from the broken templates/c: were c's mistake told
        // again for it, the count for c would be 2.
        const char* message;
    };
    const Case cases[] = {
        {"templates/a", "name: A\nchildren: [a: b: c", ":2: malformed YAML"},
        {"templates/b", "\ncomponents: [Cat]", ":2: unknown component type 'Cat'"},
        {"templates/c", "components:\n- Dog:\n    size:\n      big: 1", ":3: unknown field 'size'"},
        {"templates/d", "components:\n- Dog: {age: 2.5}", ":2: expected a whole number"},
        {"templates/e", "position: [1, 2]", ":1: expected a list of 3 numbers"},
        {"templates/f", "components: [Dog: {walks: {Winter: 1}}]", ":1: 'Winter' is not one of Spring, Autumn"},
        {"templates/g", "components: [Dog: {home: ./Roof}]", ":1: there is no object at './Roof'"},
        {"templates/h", "components: [Dog: {pal: ./A}]\nchildren: [name: A]", ":1: './A' has no Dog"},
        {"templates/i", "components: [Dog: {home: $A}]\nchildren: [name: A, name: A]", ":1: several objects"},
        {"templates/j", "children:\n- base: j", ":2: a cycle of bases"},
        {"templates/k", "base: kennel\nwith: {colour: red}", ":2: the base has no parameter 'colour'"},
        {"templates/l", "base: kennel\noverrides: {Attic: {}}", ":2: there is no object 'Attic'"},
        {"templates/m", "name: A\nname: B", ":2: 'name' is given twice"},
        {"templates/n", "components: [Dog: {tricks: [Breed]}]", ":1: Breed is not a Trick"},
        {"templates/o", "components: [Dog: {coat: tartan}]", ":1: expected a palette colour"},
        {"templates/p", "\n\ncomponents: [Dog: {age: 99}]", ":3: no dog is that old"},
        {"templates/q", std::string(5000, '['), ":1: nested too deeply"},
        {"templates/r", "children: 3", ":1: expected a list"},
        {"templates/s", std::string("name: \xff\0", 8), ":1: malformed YAML"},
        {"templates/t", "base: c", nullptr},
        {"scenes/a", "children: [base: nowhere]", ":1: there is no 'nowhere' in templates/"},
        {"assets/a", "type: Breed", ":1: the required field 'title' is missing"},
        {"assets/b", "type: Breed\ntitle: B\ncousin: z", ":3: there is no 'z' in assets/"},
        {"assets/c", "title: C", ":1: an asset needs a 'type'"},
        {"assets/d", "type: Dog", ":1: unknown asset type 'Dog'"},
        {"assets/e", "[]", ":1: expected a map"},
    };
    // The bases of templates/k and templates/l have to exist, or those files would fail for
    // another reason than the one expected.
    AddKennel();
    for (const Case& mistake : cases)
        AddFile(fmt::format("{}.yaml", mistake.file), mistake.text);
    Content::Get().CheckEverything();
    for (const Case& mistake : cases) {
        if (mistake.message) {
            EXPECT_EQ(TakeErrors(fmt::format("content/{}.yaml{}", mistake.file, mistake.message)), 1) << mistake.file;
        }
    }
}

} // namespace
} // namespace Zorvik
