/*
 * Emits, moves and draws short-lived sprites. The component is registered with a stepper service
 * while enabled. Advance moves the particles there are, lets Emit add new ones and then removes
 * those whose life is over; Draw derives turn, size and fade from each one's age. Random values
 * come from `dice_`, which Between changes on each call, so the order of the calls shapes the
 * result.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Stepper.h"
#include "engine/scene/Object.h"

namespace rt {
namespace {

using ParticleSystems = Stepper<ParticleSystem, Phase::kAnimation>;

constexpr Vec2 kEitherWay{-0.5f, 0.5f};

Vec2 Heading(float degrees) { return {std::cos(degrees / kDegreesPerRadian), std::sin(degrees / kDegreesPerRadian)}; }

}  // namespace

void ParticleSystem::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("sprites", sprites);
    field("startColor", startColor);
    field("playOnEnable", playOnEnable);
    field("loop", loop);
    field("seconds", seconds);
    field("rate", rate);
    field("burst", burst);
    field("area", area);
    field("direction", direction);
    field("spread", spread);
    field("speed", speed);
    field("lifetime", lifetime);
    field("size", size);
    field("spin", spin);
    field("gravity", gravity);
    field("endSize", endSize);
    field("fade", fade);
    field("inWorld", inWorld);
}

void ParticleSystem::OnEnable() {
    Service<ParticleSystems>().Add(*this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Service<ParticleSystems>().Remove(*this);
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = burstDue_ = true;
    roundTime_ = owed_ = 0;
}

void ParticleSystem::Advance(float step) {
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.velocity += gravity * step;
        particle.position += particle.velocity * step;
    }
    // Coming after the motion, this leaves new particles at age 0 in their place of birth. Removal
    // comes last, so those left have an age below their lifetime, and `life` in Draw stays below
    // 1.
    if (emitting_) Emit(step);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float step) {
    if (std::exchange(burstDue_, false)) owed_ += static_cast<float>(burst);
    // The fraction is carried over: a rate of 100 and a step of 0.025 owe 2.5, so two are born now
    // and three at the next step.
    for (owed_ += rate * step; owed_ >= 1; owed_ -= 1) particles_.push_back(NewParticle());
    roundTime_ += step;
    if (roundTime_ < seconds) return;
    // Keeps the time that ran past the end, so that rounds do not drift.
    roundTime_ -= seconds;
    emitting_ = burstDue_ = loop;
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    Particle particle{.color = startColor,
                      .position = area * Vec2{Between(kEitherWay), Between(kEitherWay)},
                      .velocity = Heading(direction + spread * Between(kEitherWay)),
                      .size = Between(size),
                      .spin = Between(spin),
                      .lifetime = Between(lifetime)};
    particle.velocity *= Between(speed);
    if (!sprites.empty())
        particle.sprite = sprites[static_cast<std::size_t>(Between({0, sprites.size()})) % sprites.size()];
    // Converted once, at birth, so later moves of the object do not touch the particle.
    if (inWorld) {
        const Affine& toWorld = Entity().LocalToWorld();
        particle.position = toWorld.Point(particle.position);
        particle.velocity = toWorld.Direction({particle.velocity, 0});
        particle.size *= glm::length(toWorld.y);
    }
    return particle;
}

float ParticleSystem::Between(Vec2 range) {
    dice_ = dice_ * 1664525u + 1013904223u;
    return Lerp(range.x, range.y, std::ldexp(static_cast<float>(dice_), -32));
}

void ParticleSystem::Draw(Painter& painter) {
    const Affine space = inWorld ? Affine{} : Entity().LocalToWorld();
    for (const Particle& particle : particles_) {
        if (!particle.sprite) continue;
        const float life = particle.age / particle.lifetime;
        const Vec2 x = Heading(particle.spin * particle.age) * particle.size * Lerp(1.0f, endSize, life);
        painter.SetTransform({space.Direction({x, 0}), space.Direction({-x.y, x.x, 0}), space.z,
                              space.Point(Vec3(particle.position, 0))});
        Color color = particle.color;
        // With `fade` 0.3, a life of 0.85 halves the alpha, and up to 0.7 the minimum keeps it
        // whole.
        if (fade > 0) color.a *= std::min((1 - life) / fade, 1.0f);
        painter.DrawSprite(*particle.sprite, color);
    }
}

}  // namespace rt
