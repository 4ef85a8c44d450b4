// The guided first steps of a mode, from their launch to their ending: the guides shown beside the perfect points, and
// the pause at a step that the player's next touch ends.
#pragma once

#include <functional>

class Node;
class Tutorial;

class TutorialSteps {
public:
    using Template = std::function<Tutorial&(Node& parent)>;

    /// Off before the launch and after the ending or a clear. The run waits for a touch only within the steps.
    enum class Stage { Off, Guiding, WaitingForTouch };

    /// The guides go under `parent`.
    void attach(Node& parent);
    /// A guide takes a frame's worth of building, so that many are built now, with the scene, and wait inactive.
    void buildAhead(const Template& guide, int count);
    /// One built ahead, or else a new one; it stands under the guides shown.
    Tutorial& show(const Template& guide);

    Stage stage() const { return stage_; }
    bool isLaunched() const { return stage_ != Stage::Off; }
    bool isWaitingForTouch() const { return stage_ == Stage::WaitingForTouch; }

    void launch() { stage_ = Stage::Guiding; }
    void end() { stage_ = Stage::Off; }
    /// While guiding.
    void waitForTouch() { stage_ = Stage::WaitingForTouch; }
    /// The run goes on, after a touch or otherwise.
    void resume() {
        if (stage_ == Stage::WaitingForTouch) stage_ = Stage::Guiding;
    }
    /// Ends the steps and takes every guide away, those built ahead too.
    void abandon();

private:
    Stage stage_ = Stage::Off;
    Node* guides_ = nullptr;
    Node* ahead_ = nullptr;  // inactive: each is taken as its step comes
};
