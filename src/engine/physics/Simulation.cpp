/*
 * Moves the world's bodies by one fixed step in a Box2D world that is built afresh and thrown away
 * afterwards. StepBodies copies in the bodies that can move, then the colliders near the dynamic
 * ones as one still ground body, runs the solver and writes pose and velocity back to the scene.
 * That order matters: a collider goes to the first body that claims it, so the movers must claim
 * theirs before the ground takes the rest.
 */
#include "engine/physics/Simulation.h"

#include <box2d/box2d.h>

#include <memory>
#include <unordered_set>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/physics/World.h"
#include "engine/scene/Object.h"

namespace rt::physics {
namespace {

constexpr float kFriction = 0.4f;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;
/// How far beyond its own travel a body looks for obstacles: room for being turned and pushed.
constexpr float kLookAhead = 0.5f;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

/// Filled by hand, because `b2PolygonShape::Set` asserts on pieces as thin as an outline's can be.
b2PolygonShape PolygonOf(const Convex& piece, Vec2 origin) {
    b2PolygonShape polygon;
    polygon.m_count = piece.count;
    for (int i = 0; i < piece.count; ++i) {
        polygon.m_vertices[i] = ToBox2D(piece.corners[i] - origin);
        // b2Cross with 1 turns the edge a quarter clockwise, which points outward when the corners
        // run counter-clockwise: the bottom edge (1, 0) gives (0, -1). The modulo closes the
        // outline from the last corner to the first.
        polygon.m_normals[i] = b2Cross(ToBox2D(piece.corners[(i + 1) % piece.count] - piece.corners[i]), 1);
        polygon.m_normals[i].Normalize();
        polygon.m_centroid += (1.0f / static_cast<float>(piece.count)) * polygon.m_vertices[i];
    }
    return polygon;
}

/// One step's copy of the few moving bodies and of what stands near them. Since none of it is kept, the scene stays
/// the only truth, however code moves, scales or reshapes things between steps.
class Simulation final : private b2ContactFilter {
public:
    // Box2D keeps the raw pointer, so a Simulation must stay at one address for as long as it
    // steps.
    Simulation() { solver_.SetContactFilter(this); }

    void AddBody(Rigidbody2D& source) {
        const Vec2 origin = source.Entity().Position();
        b2BodyDef definition;
        definition.type = source.bodyType == BodyType::kDynamic ? b2_dynamicBody : b2_kinematicBody;
        // The angle stays 0 whatever the object's rotation is, because the shapes are handed over
        // already turned in world space. After the step the body's angle is therefore the turn
        // made in that step alone.
        definition.position = ToBox2D(origin);
        definition.gravityScale = source.gravityScale;
        definition.fixedRotation = source.freezeRotation;
        b2Body& body = *solver_.CreateBody(&definition);

        std::optional<Bounds> extent;
        for (const Ref<Collider2D>& collider : source.Entity().GetComponentsInChildren<Collider2D>()) {
            if (collider->AttachedRigidbody() != Ref(source) || !Attach(*collider, body)) continue;
            if (!extent) extent = collider->WorldBounds();
            extent->Enclose(collider->WorldBounds());
        }
        // Every body weighs 1, spread evenly over its bounds.
        const Bounds box = extent.value_or(Bounds::Around(origin, Vec2(1)));
        const Vec2 center = box.Center() - origin;
        // A box of mass 1 has inertia (w² + h²) / 12 about its centre; Box2D wants it about the
        // body's origin, hence the added squared distance. A 1 by 2 box centred one unit from the
        // origin gets 5 / 12 + 1, about 1.42. The floor of 0.01 keeps the inertia positive for
        // tiny shapes.
        const float inertia = std::max(glm::dot(box.Size(), box.Size()) / 12, 0.01f) + glm::dot(center, center);
        const b2MassData mass{1, ToBox2D(center), inertia};
        body.SetMassData(&mass);
        body.SetLinearVelocity(ToBox2D(source.velocity));
        body.SetAngularVelocity(source.freezeRotation ? 0 : source.angularVelocity / kDegreesPerRadian);
        movers_.push_back({source, body, source.Entity().Position(), source.Entity().Rotation(), box});
    }

    void AddObstacles(const World& world) {
        const b2BodyDef still;
        b2Body& ground = *solver_.CreateBody(&still);
        for (const Mover& mover : movers_) {
            // Box2D makes no contacts between kinematic and still bodies, so kinematic movers need
            // no obstacles.
            if (mover.source.bodyType != BodyType::kDynamic) continue;
            const float margin = glm::length(mover.source.velocity) * time::kFixedStep + kLookAhead;
            for (const auto& collider : world.Near({mover.bounds.min - margin, mover.bounds.max + margin})) {
                // The same collider may turn up near several movers or belong to one; Attach then
                // refuses it, and the refusal needs no handling.
                Attach(*collider, ground);
            }
        }
    }

    void Step() {
        solver_.Step(time::kFixedStep, kVelocityIterations, kPositionIterations);
        for (const Mover& mover : movers_) {
            Object& object = mover.source.Entity();
            const Vec3 position(FromBox2D(mover.body.GetPosition()), mover.position.z);
            if (position != mover.position) object.SetPosition(position);
            if (const float turn = mover.body.GetAngle(); turn != 0) {
                // The turn goes on the left, so it is made about the world's z: an object at 30
                // degrees whose body turned 0.1 radians ends near 35.7.
                object.SetRotation(FromEuler({0, 0, turn * kDegreesPerRadian}) * mover.rotation);
            }
            mover.source.velocity = FromBox2D(mover.body.GetLinearVelocity());
            mover.source.angularVelocity = mover.body.GetAngularVelocity() * kDegreesPerRadian;
        }
    }

private:
    struct Mover {
        Rigidbody2D& source;
        b2Body& body;
        Vec3 position;
        Quat rotation;
        Bounds bounds;
    };

    /// False for a collider that blocks nothing, or that is attached already.
    bool Attach(const Collider2D& collider, b2Body& body) {
        if (collider.IsTrigger() || !collider.IsActiveAndEnabled() || !attached_.insert(&collider).second) return false;
        const Vec2 origin = FromBox2D(body.GetPosition());
        for (const Convex& piece : collider.WorldShape().Pieces()) {
            b2CircleShape disc;
            disc.m_p = ToBox2D(piece.corners[0] - origin);
            disc.m_radius = piece.radius;
            const b2PolygonShape polygon = PolygonOf(piece, origin);

            b2FixtureDef fixture;
            fixture.shape = piece.count == 1 ? static_cast<const b2Shape*>(&disc) : &polygon;
            fixture.friction = kFriction;
            fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
            // Box2D clones the shape, so the locals may go out of scope.
            body.CreateFixture(&fixture);
        }
        return true;
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !IsCollisionIgnored(ColliderOf(*a), ColliderOf(*b));
    }

    static const Collider2D& ColliderOf(b2Fixture& fixture) {
        // Box2D keeps what it is given as an integer.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        return *reinterpret_cast<const Collider2D*>(fixture.GetUserData().pointer);
    }

    b2World solver_{ToBox2D(kGravity)};
    std::vector<Mover> movers_;
    std::unordered_set<const Collider2D*> attached_;
};

}  // namespace

void StepBodies(World& world) {
    std::unique_ptr<Simulation> simulation;
    world.bodies.ForEach([&](Rigidbody2D& body) {
        const bool rests = body.velocity == Vec2(0) && body.angularVelocity == 0;
        // A resting dynamic body is still simulated, since gravity or a neighbour may set it
        // moving; a resting kinematic one can serve as a plain obstacle.
        if (body.bodyType == BodyType::kStatic || (body.bodyType == BodyType::kKinematic && rests)) return;
        if (!simulation) simulation = std::make_unique<Simulation>();
        simulation->AddBody(body);
    });
    if (!simulation) return;
    simulation->AddObstacles(world);
    simulation->Step();
}

}  // namespace rt::physics
