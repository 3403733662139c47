#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Drawable.h"

namespace rt {

/// A spray of short-lived pictures. A field written [least, most] is drawn anew for each particle. Switching it off
/// stops it and takes its particles away.
class ParticleSystem final : public Drawable {
public:
    std::vector<Ref<Sprite>> sprites;  ///< Each particle shows one of them.
    Color startColor = kWhite;         ///< Of the particles born from now on.
    bool playOnEnable = true;

    bool loop = true;
    float seconds = 1;  ///< Of one round of emission.
    float rate = 10;    ///< Particles a second.
    int burst = 0;      ///< Particles at the start of each round.

    Vec2 area{0};          ///< The box around the object in which particles are born.
    float direction = 90;  ///< Degrees from the object's x axis,
    float spread = 30;     ///< and the width of the fan around that.
    Vec2 speed{1};         ///< [least, most] units a second.
    Vec2 lifetime{1};      ///< [least, most] seconds.
    Vec2 size{1};          ///< [least, most] times the sprite's own.
    Vec2 spin{0};          ///< [least, most] degrees a second.
    Vec2 gravity{0};       ///< Units a second, each second.
    float endSize = 1;     ///< The part of its size that a particle has when it dies.
    float fade = 0.3f;     ///< The last part of its life, over which it fades out.
    bool inWorld = false;  ///< Particles stay behind when the object moves, and gravity ignores its turn.

    void Fields(FieldVisitor& field) override;

    /// Starts emitting, unless it is.
    void Play();
    /// The particles that there are live out their lives.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    /// Emitting, or with particles left.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Advance(float step);
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Ref<Sprite> sprite;
        Color color;
        Vec2 position, velocity;
        float size, spin, lifetime, age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Emit(float step);
    Particle NewParticle();
    float Between(Vec2 range);

    std::vector<Particle> particles_;
    bool emitting_ = false, burstDue_ = false;
    float roundTime_ = 0, owed_ = 0;
    /// A generator of its own, so that decoration never shifts the game's dice.
    std::uint32_t dice_ = static_cast<std::uint32_t>(EngineId());
};

}  // namespace rt
