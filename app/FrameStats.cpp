/*
 * Writes the timings of a run to a file as JSON lines and keeps the times in memory for a closing
 * summary. add() stores and writes one frame; finish() works out the summary, writes it and closes
 * the file. The destructor calls finish() too, which is harmless after a direct call because a
 * second one just returns the stored summary. If the file did not open, add() does nothing and the
 * summary stays at zeros.
 */
#include "app/FrameStats.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace app {
namespace {

// Milliseconds to the microsecond, so the lines stay short.
double ms(double v) {
    // For example 1.23456 becomes 1234.56, rounds to 1235 and comes back as 1.235.
    return std::round(v * 1000) / 1000;
}

nlohmann::json toJson(const FrameStats::Spread& s) {
    return {{"median", ms(s.median)}, {"p99", ms(s.p99)}, {"worst", ms(s.worst)}};
}

} // namespace

FrameStats::FrameStats(const std::string& file) {
    out_ = std::fopen(file.c_str(), "w");
    // errno is read at once, before another library call can change it.
    if (!out_) error_ = std::strerror(errno);
}

FrameStats::~FrameStats() {
    finish();
}

void FrameStats::add(const Frame& f) {
    if (!out_) return;
    // The unrounded times are kept for the summary. Pushing first also makes frame_.size() the
    // frame's number, counted from 1.
    frame_.push_back(f.frameMs());
    update_.push_back(f.updateMs);
    draw_.push_back(f.drawMs);
    present_.push_back(f.presentMs);
    nlohmann::json line = {{"frame", frame_.size()},
                           {"update_ms", ms(f.updateMs)},
                           {"draw_ms", ms(f.drawMs)},
                           {"present_ms", ms(f.presentMs)},
                           {"frame_ms", ms(f.frameMs())},
                           {"draw_calls", f.drawCalls},
                           {"target_switches", f.targetSwitches},
                           {"textures_made", f.texturesMade},
                           {"textures_alive", f.texturesAlive}};
    std::fputs((line.dump() + "\n").c_str(), out_);
}

// The values come as a copy, so sorting them leaves frame_ in frame order, which finish() needs to
// find the worst frame's number.
FrameStats::Spread FrameStats::spread(std::vector<double> values) {
    Spread s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    auto rank = [&](double p) {
        // With 10 values the median is rank 5, the fifth smallest, and p99 is ceil(9.9) = 10, the
        // largest. The clamp keeps the rank inside the list.
        size_t r = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
        return values[std::clamp<size_t>(r, 1, values.size()) - 1];
    };
    s.median = rank(0.5);
    s.p99 = rank(0.99);
    s.worst = values.back();
    return s;
}

FrameStats::Summary FrameStats::finish() {
    if (finished_ || !out_) return summary_;
    finished_ = true;
    Summary& s = summary_;
    s.frames = frame_.size();
    s.frame = spread(frame_);
    s.update = spread(update_);
    s.draw = spread(draw_);
    s.present = spread(present_);
    for (size_t i = 0; i < frame_.size(); ++i) {
        if (frame_[i] > kBudgetMs) {
            ++s.over;
            if (i > 0) ++s.overAfterFirst;
        }
        // The strict comparison keeps the earliest of equally slow frames.
        if (s.worstFrame == 0 || frame_[i] > frame_[s.worstFrame - 1]) s.worstFrame = i + 1;
    }
    nlohmann::json summary = {{"frames", s.frames},
                              {"frame_ms", toJson(s.frame)},
                              {"update_ms", toJson(s.update)},
                              {"draw_ms", toJson(s.draw)},
                              {"present_ms", toJson(s.present)},
                              {"worst_frame", s.worstFrame},
                              {"frames_over_16_7_ms", s.over},
                              {"frames_over_16_7_ms_after_first", s.overAfterFirst}};
    std::fputs((nlohmann::json{{"summary", summary}}.dump() + "\n").c_str(), out_);
    std::fclose(out_);
    // A null out_ makes ok() false and later add() calls do nothing.
    out_ = nullptr;
    return s;
}

std::string FrameStats::describe(const Summary& s) {
    char line[200];
    std::snprintf(line, sizeof line,
                  "%zu frames: median %.2f ms, p99 %.2f ms, worst %.2f ms (frame %zu), %zu over %.1f ms",
                  s.frames, s.frame.median, s.frame.p99, s.frame.worst, s.worstFrame, s.over, kBudgetMs);
    return line;
}

} // namespace app
