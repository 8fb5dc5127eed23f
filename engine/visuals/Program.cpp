/*
 * Represents shader programs as named colour operations and keeps them in a process-wide cache.
 * Names are matched against a short word table, either when a program is created from file names
 * or when it is added to the cache. Programs and states are reference counted: the create
 * functions return autoreleased objects, while the cache and each ProgramState hold references of
 * their own. A state pairs one program with uniform values looked up by name.
 */
#include "engine/visuals/Program.h"

namespace eng {

// Finds a word anywhere in the name, case-sensitively, and the first match in table order wins:
// "blue_white" gives WHITE because "white" is listed first.
ColorOp Program::opForName(const std::string& name) {
    struct Pair { const char* word; ColorOp op; };
    static const Pair table[] = {{"white", ColorOp::WHITE}, {"red", ColorOp::RED},     {"green", ColorOp::GREEN},
                                 {"orange", ColorOp::ORANGE}, {"blue", ColorOp::BLUE}, {"gray", ColorOp::GRAY},
                                 {"grey", ColorOp::GRAY}};
    for (const Pair& p : table)
        if (name.find(p.word) != std::string::npos) return p.op;
    return ColorOp::NORMAL;
}

Program* Program::create(ColorOp op, const std::string& name) {
    auto* p = new Program();
    p->op_ = op;
    p->name_ = name;
    p->autorelease();
    return p;
}

// Only the fragment file counts, and its folders are stripped first so that a folder name cannot
// choose the colour: "blue/color_red.fsh" gives RED.
Program* Program::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    std::string base = fragmentFile;
    size_t slash = base.find_last_of('/');
    if (slash != std::string::npos) base = base.substr(slash + 1);
    return create(opForName(base), base);
}

// Both sources are ignored. NORMAL with an empty name is the state that addProgram() later fills
// in from the cache name.
Program* Program::createWithByteArrays(const std::string&, const std::string&) { return create(ColorOp::NORMAL, ""); }

ProgramCache* ProgramCache::getInstance() {
    static ProgramCache c;
    return &c;
}

ProgramCache::ProgramCache() { addBuiltIns(); }

ProgramCache::~ProgramCache() {
    // The cache lives until the process ends; what it holds goes with it, so leak checks at exit
    // see only real leaks.
    for (auto& entry : programs_) entry.second->release();
    programs_.clear();
}

void ProgramCache::addBuiltIns() {
    static const char* names[] = {"color_white", "color_red", "color_green", "color_orange", "color_blue",
                                  "color_gray", "color_nomal", "ShaderPositionTextureColor_noMVP"};
    // Owned from the start (no autorelease): a pool that is never drained again would keep them.
    for (const char* n : names) {
        auto* p = new Program();
        p->op_ = Program::opForName(n);
        p->name_ = n;
        // After construction or reset() the map is empty, so this matters only for a repeated
        // name, whose earlier program would otherwise lose its owner without being released.
        auto it = programs_.find(n);
        if (it != programs_.end()) it->second->release();
        programs_[n] = p;
    }
}

// The pointer is borrowed. Using find() rather than operator[] matters: the latter would insert a
// null entry that the release loops would dereference.
Program* ProgramCache::getProgram(const std::string& name) {
    auto it = programs_.find(name);
    return it == programs_.end() ? nullptr : it->second;
}

void ProgramCache::addProgram(Program* p, const std::string& name) {
    if (!p) return;
    // Changes the program itself, so everyone sharing it sees the new operation. A NORMAL program
    // added as "color_red" becomes RED; one that already has another operation keeps it, and the
    // first non-empty name stays too.
    if (p->op_ == ColorOp::NORMAL) p->op_ = Program::opForName(name);
    if (p->name_.empty()) p->name_ = name;
    // Retain comes before release because the same program may be added again under the same name,
    // and the cache could hold its last reference.
    p->retain();
    auto it = programs_.find(name);
    if (it != programs_.end()) it->second->release();
    programs_[name] = p;
}

// Built-ins come back as new objects. A program retained elsewhere lives on, but is no longer the
// one getProgram() returns.
void ProgramCache::reset() {
    for (auto& [k, p] : programs_) p->release();
    programs_.clear();
    addBuiltIns();
}

ProgramState* ProgramState::create(Program* program) {
    auto* s = new ProgramState();
    s->program_ = program;
    if (program) program->retain();
    s->autorelease();
    return s;
}

ProgramState::~ProgramState() {
    if (program_) program_->release();
}

// The fallback applies only to a name that was never set; a uniform explicitly set to 0 returns 0.
float ProgramState::getUniformFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

Vec2 ProgramState::getUniformVec2(const std::string& name) const {
    auto it = vec2s_.find(name);
    return it == vec2s_.end() ? Vec2() : it->second;
}

}  // namespace eng
