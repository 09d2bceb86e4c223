/*
 * Gives the modules of an actor one shared place to find each other. Each kind of module has a
 * slot that an AttachModule overload fills and a getter reads, so modules need no direct links
 * among themselves. A slot is empty until its module attaches, and callers have to check for that
 * before use.
 */
#pragma once

#include "engine/scene/Component.h"
#include "world/entities/EntityLayer.h"

namespace Zorvik {

// Forward declarations are enough because the modules are just stored and handed out as Refs here.
// Code that calls into a module has to include that module's own header.
class ActorEM;
class AEntityInventoryEM;
class AEntitySensorEM;
class AIFollowEntityEM;
class AMovementEM;
class AnimalInPaddockEM;
class CatchBehaviorEM;
class CharacterAnimationEM;
class ChasingRoamingAnimalEM;
class CustomerEM;
class ForwardMoverEM;
class HumanoidIkEM;
class StackEM;
class ToolManagerEM;
class VisualEM;
class WorkerEM;

/// The hub on an actor's root object, through which its modules reach one another. A module that the actor does not
/// have is absent.
class Entity : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether its role is the player's and nothing else.
    bool IsPlayer() const { return layer == EntityLayer::Player; }

    // The getters return a reference to the slot itself, so a reference that is kept shows a
    // module attached later, and must not outlive the entity.
    const Ref<AEntityInventoryEM>& inventory() const { return m_inventory; }
    const Ref<AEntitySensorEM>& sensor() const { return m_sensor; }
    const Ref<StackEM>& Stack() const { return m_stack; }
    const Ref<CharacterAnimationEM>& CharacterAnimation() const { return m_characterAnimation; }
    const Ref<ChasingRoamingAnimalEM>& ChasingAnimal() const { return m_chasingAnimal; }
    const Ref<ToolManagerEM>& ToolManager() const { return m_toolManager; }
    const Ref<HumanoidIkEM>& HumanoidIK() const { return m_humanoidIk; }
    const Ref<CatchBehaviorEM>& CatchBehavior() const { return m_catchBehavior; }
    const Ref<AIFollowEntityEM>& FollowEntity() const { return m_followEntity; }
    const Ref<AnimalInPaddockEM>& AnimalInPaddockBehavior() const { return m_animalInPaddockBheavior; }
    const Ref<WorkerEM>& Worker() const { return m_worker; }
    const Ref<CustomerEM>& Customer() const { return m_customer; }
    const Ref<VisualEM>& Visual() const { return m_visual; }
    const Ref<ForwardMoverEM>& forwardMover() const { return m_forwardMover; }
    const Ref<AMovementEM>& movement() const { return m_movement; }
    const Ref<ActorEM>& actor() const { return m_actor; }

    // The type of the Ref picks the overload and with it the slot. Attaching a second module of
    // the same kind replaces the first without notice, and an empty Ref clears the slot. A new
    // kind of module needs a forward declaration, a slot, a getter and an overload here.
    void AttachModule(const Ref<AEntityInventoryEM>& added) { m_inventory = added; }
    void AttachModule(const Ref<AEntitySensorEM>& added) { m_sensor = added; }
    void AttachModule(const Ref<StackEM>& added) { m_stack = added; }
    void AttachModule(const Ref<CharacterAnimationEM>& added) { m_characterAnimation = added; }
    void AttachModule(const Ref<ChasingRoamingAnimalEM>& added) { m_chasingAnimal = added; }
    void AttachModule(const Ref<ToolManagerEM>& added) { m_toolManager = added; }
    void AttachModule(const Ref<HumanoidIkEM>& added) { m_humanoidIk = added; }
    void AttachModule(const Ref<CatchBehaviorEM>& added) { m_catchBehavior = added; }
    void AttachModule(const Ref<AIFollowEntityEM>& added) { m_followEntity = added; }
    void AttachModule(const Ref<AnimalInPaddockEM>& added) { m_animalInPaddockBheavior = added; }
    void AttachModule(const Ref<WorkerEM>& added) { m_worker = added; }
    void AttachModule(const Ref<CustomerEM>& added) { m_customer = added; }
    void AttachModule(const Ref<VisualEM>& added) { m_visual = added; }
    void AttachModule(const Ref<ForwardMoverEM>& added) { m_forwardMover = added; }
    void AttachModule(const Ref<AMovementEM>& added) { m_movement = added; }
    void AttachModule(const Ref<ActorEM>& added) { m_actor = added; }

    // Raised from OnDestroy with this entity as the argument, so one handler can serve many
    // entities.
    Event<Entity&> onDestroy;
    // Until a layer is set, IsPlayer is false.
    EntityLayer layer = EntityLayer::Nothing;

protected:
    void OnDestroy() override;

private:
    // Written by AttachModule alone.
    Ref<AEntityInventoryEM> m_inventory;
    Ref<AEntitySensorEM> m_sensor;
    Ref<StackEM> m_stack;
    Ref<CharacterAnimationEM> m_characterAnimation;
    Ref<ChasingRoamingAnimalEM> m_chasingAnimal;
    Ref<ToolManagerEM> m_toolManager;
    Ref<HumanoidIkEM> m_humanoidIk;
    Ref<CatchBehaviorEM> m_catchBehavior;
    Ref<AIFollowEntityEM> m_followEntity;
    Ref<AnimalInPaddockEM> m_animalInPaddockBheavior;
    Ref<WorkerEM> m_worker;
    Ref<CustomerEM> m_customer;
    Ref<VisualEM> m_visual;
    Ref<ForwardMoverEM> m_forwardMover;
    Ref<AMovementEM> m_movement;
    Ref<ActorEM> m_actor;
};

} // namespace Zorvik
