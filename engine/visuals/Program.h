#pragma once
// Colour programs by name. The game loads fragment files and assigns programs to sprites to
// flash or tint them; here each program is the colour operation its name stands for.
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace eng {

class Program : public Ref {
public:
    // The operation follows the fragment file's name ("color_red.fsh" tints red ...).
    static Program* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    // Fragment text of unknown effect: the name it is cached under decides (see ProgramCache).
    static Program* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
    static Program* create(ColorOp op, const std::string& name);
    ColorOp getColorOp() const { return op_; }
    const std::string& getName() const { return name_; }
    // Maps a program or file name to its operation; NORMAL when nothing matches.
    static ColorOp opForName(const std::string& name);

private:
    friend class ProgramCache;
    Program() = default;
    ColorOp op_ = ColorOp::NORMAL;
    std::string name_;
};

class ProgramCache {
public:
    static ProgramCache* getInstance();
    // "color_white", "color_red", "color_green", "color_orange", "color_blue", "color_nomal" and
    // the standard textured program exist from the start.
    Program* getProgram(const std::string& name);
    // A program without an operation of its own takes the one its cache name stands for.
    void addProgram(Program* p, const std::string& name);
    void reset();

private:
    ProgramCache();
    ~ProgramCache();
    void addBuiltIns();
    std::map<std::string, Program*> programs_;  // retained
};

// Uniforms set on one sprite; "blurRadius" above zero blurs it.
class ProgramState : public Ref {
public:
    static ProgramState* create(Program* program);
    ~ProgramState() override;
    Program* getProgram() const { return program_; }
    void setUniformFloat(const std::string& name, float v) { floats_[name] = v; }
    void setUniformVec2(const std::string& name, const Vec2& v) { vec2s_[name] = v; }
    float getUniformFloat(const std::string& name, float fallback = 0) const;
    Vec2 getUniformVec2(const std::string& name) const;

private:
    ProgramState() = default;
    Program* program_ = nullptr;
    std::map<std::string, float> floats_;
    std::map<std::string, Vec2> vec2s_;
};

}  // namespace eng
