#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace app {

// The figures of every frame (`--stats FILE`): one JSON line per frame as it ends, and a summary
// line when the run ends.
//
//   {"frame":1,"update_ms":0.21,"draw_ms":0.35,"present_ms":1.9,"frame_ms":2.46,
//    "draw_calls":37,"target_switches":0,"textures_made":0,"textures_alive":54}
//   {"summary":{"frames":600,"frame_ms":{"median":..,"p99":..,"worst":..},"update_ms":{..},
//    "draw_ms":{..},"present_ms":{..},"worst_frame":1,"frames_over_16_7_ms":1,
//    "frames_over_16_7_ms_after_first":0}}
//
// frame_ms is update + draw submission + present (the wait for the driver included); the pause
// that paces frames to real time is not part of it.
class FrameStats {
public:
    struct Frame {
        double updateMs = 0;  // input, network, clock (tweens, timers, the game's logic)
        double drawMs = 0;    // walking the display tree and submitting its draw calls
        double presentMs = 0; // showing the frame, and waiting for the driver when it does
        int drawCalls = 0;
        int targetSwitches = 0;
        int texturesMade = 0;
        size_t texturesAlive = 0;
        double frameMs() const { return updateMs + drawMs + presentMs; }
    };
    struct Spread {
        double median = 0, p99 = 0, worst = 0;
    };
    struct Summary {
        size_t frames = 0;
        Spread frame, update, draw, present;
        size_t worstFrame = 0; // 1-based; 0 without frames
        size_t over = 0;       // frames over the budget
        size_t overAfterFirst = 0;
    };
    // A frame over this is a frame late at 60 frames per second.
    static constexpr double kBudgetMs = 16.7;

    // Opens the file for writing (emptied); error() says why it cannot be.
    explicit FrameStats(const std::string& file);
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    bool ok() const { return out_ != nullptr; }
    const std::string& error() const { return error_; }

    void add(const Frame& frame);
    // Writes the summary line and closes the file (once); returns the summary.
    Summary finish();
    // Middle, 99th percentile (nearest rank) and largest value.
    static Spread spread(std::vector<double> values);
    // One line for people: "600 frames: median 1.2 ms, p99 3.4 ms, worst 9.9 ms, 0 over 16.7 ms".
    static std::string describe(const Summary& summary);

private:
    std::FILE* out_ = nullptr;
    std::string error_;
    std::vector<double> frame_, update_, draw_, present_;
    bool finished_ = false;
    Summary summary_;
};

} // namespace app
