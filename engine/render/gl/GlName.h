#pragma once

#include <cstdint>

namespace engine {

/// Owns one object of the graphics context. It is made on first use and reads as missing once its
/// context has closed, so whatever holds one may be built and destroyed with no context at all.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlName(Kind kind) : kind_(kind) {}
    ~GlName() { release(); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    bool exists() const { return name_ != 0 && era_ == currentEra_; }
    /// Makes the object if it is missing.
    unsigned get();
    void release();

    /// For Window, when its context closes.
    static void forgetAll() { ++currentEra_; }

private:
    static inline std::uint32_t currentEra_ = 0;

    Kind kind_;
    unsigned name_ = 0;
    std::uint32_t era_ = 0;
};

} // namespace engine
