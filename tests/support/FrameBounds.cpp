/*
 * Compares the world boxes of nodes in a built tree and turns each breach into a line of text for
 * a test message. Two recursive walks over visible children feed the list checks: collect holds
 * every descendant against one fixed box, while gather sorts labels and buttons into lists that
 * labelsUnderButtons then pairs. The overloads with an exception list run the plain check first
 * and filter its finished lines by name. A null root, frame, plate or figure gives an empty
 * result, but the yes/no checks, boxOf and hideRawTextKeys dereference their node, so callers must
 * pass one.
 */
#include "tests/support/FrameBounds.h"

#include <algorithm>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/visuals/Label.h"

namespace testing_support {
namespace {
// The box stays the same at every depth, so a grandchild is held against the frame and not against
// its own parent. The starting node itself is not tested.
void collect(const eng::Node* node, const eng::Rect& box, float slack, const std::string& path,
             std::vector<std::string>& out, bool acrossOnly = false) {
    for (const eng::Node* c : node->getChildren()) {
        // Skipping here drops the whole subtree, so a child marked visible under a hidden parent
        // is not reported.
        if (!c->isVisible()) continue;
        const std::string here = path + "/" + (c->getName().empty() ? "?" : c->getName());
        const eng::Rect r = c->getWorldBoundingBox();
        // The limits are strict: with a box from 0 to 100 and a slack of 1, a right edge at 101
        // passes and one at 101.5 is across.
        const bool across = r.getMinX() < box.getMinX() - slack || r.getMaxX() > box.getMaxX() + slack;
        const bool upDown = r.getMinY() < box.getMinY() - slack || r.getMaxY() > box.getMaxY() + slack;
        const bool outside = across || (!acrossOnly && upDown);
        if (outside && r.size.width > 2 && r.size.height > 2)
            out.push_back(here + " " + boxText(r));
        // Goes deeper whatever the result for this node: a tiny holder may have large children,
        // and a parent and its child can both be listed.
        collect(c, box, slack, here, out, acrossOnly);
    }
}
struct Placed {
    const eng::Node* node;
    std::string path;
};

// Every visible label and button of the tree, with its path from the root.
void gather(const eng::Node* node, const std::string& path, std::vector<Placed>& labels, std::vector<Placed>& buttons) {
    for (const eng::Node* c : node->getChildren()) {
        if (!c->isVisible()) continue;
        const std::string here = path + "/" + (c->getName().empty() ? "?" : c->getName());
        // The two tests are independent, so a node that is both a label and a button lands in both
        // lists.
        if (dynamic_cast<const eng::Label*>(c)) labels.push_back({c, here});
        if (dynamic_cast<const eng::ui::Button*>(c)) buttons.push_back({c, here});
        gather(c, here, labels, buttons);
    }
}

// `entries` less those that contain any of `except`.
std::vector<std::string> without(std::vector<std::string> entries, const std::vector<std::string>& except) {
    // A plain substring search over the whole line, so the name of an ancestor in the path exempts
    // everything below it. For label lines the label's text and the button's path count too.
    const auto named = [&](const std::string& entry) {
        return std::any_of(except.begin(), except.end(),
                           [&](const std::string& name) { return entry.find(name) != std::string::npos; });
    };
    entries.erase(std::remove_if(entries.begin(), entries.end(), named), entries.end());
    return entries;
}

// Whether `p` and `q` overlap by more than `slack` points both ways.
bool rectsMeet(const eng::Rect& p, const eng::Rect& q, float slack) {
    // The width of the shared part, negative when the boxes are apart: 0..10 and 8..20 give 10 - 8
    // = 2, 0..10 and 15..20 give 10 - 15 = -5.
    const float w = std::min(p.getMaxX(), q.getMaxX()) - std::max(p.getMinX(), q.getMinX());
    const float h = std::min(p.getMaxY(), q.getMaxY()) - std::max(p.getMinY(), q.getMinY());
    // Strict, so boxes that only touch (a shared size of 0) do not meet even with no slack.
    return w > slack && h > slack;
}

// Climbs from the inner node through its parents; a node counts as holding itself.
bool holds(const eng::Node* outer, const eng::Node* inner) {
    for (const eng::Node* n = inner; n; n = n->getParent())
        if (n == outer) return true;
    return false;
}
}  // namespace

std::vector<std::string> labelsUnderButtons(const eng::Node* root, float slack) {
    std::vector<std::string> out;
    if (!root) return out;
    std::vector<Placed> labels, buttons;
    gather(root, "", labels, buttons);
    for (const Placed& l : labels) {
        // The list has only nodes that passed gather's dynamic_cast to Label, which is what makes
        // the static_cast valid.
        const auto* label = static_cast<const eng::Label*>(l.node);
        if (label->getString().empty()) continue;
        const eng::Rect a = l.node->getWorldBoundingBox();
        // Only boxes are compared, not drawing order, and a label that meets two buttons gives two
        // entries.
        for (const Placed& b : buttons) {
            if (holds(b.node, l.node)) continue;
            const eng::Rect r = b.node->getWorldBoundingBox();
            if (rectsMeet(a, r, slack))
                out.push_back("\"" + label->getString() + "\" " + l.path + " " + boxText(a) + " under " + b.path + " " +
                              boxText(r));
        }
    }
    return out;
}

std::vector<std::string> labelsUnderButtons(const eng::Node* root, const std::vector<std::string>& except,
                                            float slack) {
    return without(labelsUnderButtons(root, slack), except);
}

std::vector<std::string> partsOutsideAcross(const eng::Node* root, const eng::Node* plate, float slack) {
    std::vector<std::string> out;
    // Paths start at the root while the box is the plate's, so the plate need not be an ancestor
    // of the parts.
    if (root && plate) collect(root, plate->getWorldBoundingBox(), slack, "", out, true);
    return out;
}

std::vector<std::string> partsOutsideFrame(const eng::Node* frame, float slack) {
    std::vector<std::string> out;
    if (frame) collect(frame, frame->getWorldBoundingBox(), slack, "", out);
    return out;
}

std::vector<std::string> partsOutsideFrame(const eng::Node* frame, const std::vector<std::string>& except,
                                           float slack) {
    return without(partsOutsideFrame(frame, slack), except);
}

bool boxesMeet(const eng::Node* a, const eng::Node* b, float slack) {
    return rectsMeet(a->getWorldBoundingBox(), b->getWorldBoundingBox(), slack);
}

bool insideOf(const eng::Node* inner, const eng::Node* outer, float slack) {
    const eng::Rect r = inner->getWorldBoundingBox(), o = outer->getWorldBoundingBox();
    // Slack widens the outer box on all four sides; at 0 a shared edge still counts as inside.
    return r.getMinX() >= o.getMinX() - slack && r.getMaxX() <= o.getMaxX() + slack && r.getMinY() >= o.getMinY() - slack &&
           r.getMaxY() <= o.getMaxY() + slack;
}

std::vector<std::string> partsMeeting(const std::vector<const eng::Node*>& parts, float slack) {
    std::vector<std::string> out;
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            if (boxesMeet(parts[i], parts[j], slack))
                out.push_back(parts[i]->getName() + " " + boxOf(parts[i]) + " meets " + parts[j]->getName() + " " +
                              boxOf(parts[j]));
    return out;
}

bool insideWindow(const eng::Node* node) { return insideWindow(node->getWorldBoundingBox()); }

bool insideWindow(const eng::Rect& r) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // No slack here: a box that fills the window exactly passes, and one starting at -0.1 fails.
    return r.getMinX() >= 0 && r.getMinY() >= 0 && r.getMaxX() <= win.width && r.getMaxY() <= win.height;
}

std::string boxOf(const eng::Node* node) { return boxText(node->getWorldBoundingBox()); }

std::string boxText(const eng::Rect& r) {
    // Rounded to one decimal, so a width of 99.96 prints as 100.0 and a box can read as fitting
    // where the comparison said otherwise.
    return eng::stringFormat("(%.1f,%.1f %.1fx%.1f)", r.origin.x, r.origin.y, r.size.width, r.size.height);
}

eng::Rect poseBoxInWorld(const eng::SkeletonNode* figure) {
    if (!figure) return eng::Rect::ZERO;
    const eng::Rect pose = figure->getPoseBounds();
    // An empty pose gives the zero box, which insideWindow accepts, so a test that needs something
    // drawn must check the size as well.
    if (pose.size.width <= 0 || pose.size.height <= 0) return eng::Rect::ZERO;
    return figure->getNodeToWorldTransform().applyRect(pose);
}

void hideRawTextKeys(eng::Node* root) {
    for (eng::Node* c : root->getChildren()) {
        // Searching backwards from position 0 can match only at the very start, so "TEXT_" inside
        // a longer caption does not hide it. Call this before the checks: their walks pass over
        // hidden labels.
        if (auto* l = dynamic_cast<eng::Label*>(c); l && l->getString().rfind("TEXT_", 0) == 0) l->setVisible(false);
        hideRawTextKeys(c);
    }
}

}  // namespace testing_support
