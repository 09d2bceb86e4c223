#pragma once

#include "engine/base/Math.h"

namespace Zorvik {

class Fields;

/// The exact motion of a damped harmonic oscillator over one time step.
namespace SpringUtils {

struct DampedSpringMotionParams {
    float m_posPosCoef = 1;
    float m_posVelCoef = 0;
    float m_velPosCoef = 0;
    float m_velVelCoef = 1;
};

/// The frequency is in radians per second; a damping ratio of 1 is critical. Negative values count as 0.
DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency, float dampingRatio);

template <class T>
void UpdateDampedSpringMotion(T& position, T& velocity, const T& equilibrium, const DampedSpringMotionParams& params) {
    const T offset = position - equilibrium;
    position = offset * params.m_posPosCoef + velocity * params.m_posVelCoef + equilibrium;
    velocity = offset * params.m_velPosCoef + velocity * params.m_velVelCoef;
}

/// Advances a number or a vector, and returns the coefficients that it used.
template <class T>
DampedSpringMotionParams CalcDampedSimpleHarmonicMotion(T& position, T& velocity, const T& equilibrium, float deltaTime,
                                                        float angularFrequency, float dampingRatio) {
    const DampedSpringMotionParams params = CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio);
    UpdateDampedSpringMotion(position, velocity, equilibrium, params);
    return params;
}

} // namespace SpringUtils

/// The stiffness and damping of a spring.
class BaseSpring {
public:
    BaseSpring() = default;
    BaseSpring(float angularFreq, float damp) : m_angularFreq(angularFreq), m_damp(damp) {}
    virtual ~BaseSpring() = default;

    void Describe(Fields& fields);
    void SetAngularFreq(float angularFreq) { m_angularFreq = angularFreq; }
    void SetDamp(float damp) { m_damp = damp; }

protected:
    float m_angularFreq = 0;
    float m_damp = 0;
};

/// A cheap spring. Stiffness and damping act once per update whatever the time step, so its feel follows the rate.
template <class T>
class GenericSpring : public BaseSpring {
public:
    using BaseSpring::BaseSpring;

    /// Comes to rest on the target.
    virtual void Reset() {
        value = target;
        vel = T{};
    }
    virtual void Update(float deltaTime) {
        CalcDampedSimpleHarmonicMotionFast(value, vel, target, deltaTime, m_angularFreq, m_damp);
    }

    static void CalcDampedSimpleHarmonicMotionFast(T& position, T& velocity, const T& equilibrium, float deltaTime,
                                                   float angularFrequency, float dampingRatio) {
        velocity = velocity - velocity * dampingRatio - (position - equilibrium) * angularFrequency;
        position = position + velocity * deltaTime;
    }

    T vel{};
    T target{};
    T value{};
};

/// A spring that moves the same at any rate: stiffness is in radians per second, and a damping of 1 is critical.
template <class T>
class ExactSpring : public GenericSpring<T> {
public:
    using GenericSpring<T>::GenericSpring;

    void Update(float deltaTime) override {
        motionParams = SpringUtils::CalcDampedSimpleHarmonicMotion(this->value, this->vel, this->target, deltaTime,
                                                                   this->m_angularFreq, this->m_damp);
    }

    /// The coefficients of the last update.
    SpringUtils::DampedSpringMotionParams motionParams;
};

using Spring = GenericSpring<float>;
using Vector2Spring = GenericSpring<Vec2>;
using Vector3Spring = GenericSpring<Vec3>;
using Vector4Spring = GenericSpring<Vec4>;
using AdvancedSpring = ExactSpring<float>;
using AdvancedVector2Spring = ExactSpring<Vec2>;
using AdvancedVector3Spring = ExactSpring<Vec3>;
using AdvancedVector4Spring = ExactSpring<Vec4>;

} // namespace Zorvik
