#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/TextField.hpp"
#include "game/views/list/BaseListItemRenderer.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Image;
class Scale9Image;
class Sprite;
class TextField;
class TouchEvent;
} // namespace engine

namespace game {

class GameModel;
class ImageLoader;
class ShortPlayerInfo;

// One row of the rankings screen, showing a ShortPlayerInfo by the filters it was loaded with
// (its rankType and rankTime): the rank, the picture in its frame, the name, the flag of the
// country, and by the type the power or gold with its icon, or the conquest or battle wins.
// Columns, in percent of the row's width: rank 0-12, picture 12-20, name 20-55, flag 55-65,
// description 65-77, icon 77-83, value 83-95.
//
// A tap on the name or the picture turns the name red, clicks and, 0.2 s later, sends
// "VIEW_PROFILE_REQ" with the row's record. Rows of odd rank draw a faint band when the row
// draws backgrounds (list rows; not the player's own row). The parts are built once and only
// change on new data, as the list reuses rows.
class FullRankingListItemRenderer : public BaseListItemRenderer {
public:
    // Percent of the viewport: the row's width of its width, its height of its height.
    static constexpr double RANKING_WIDTH = 74;
    static constexpr double RANKING_HEIGHT = 6.5;
    static constexpr std::uint32_t TEXT_COLOR = 0x523C22;
    // The own row stands on a dark band.
    static constexpr std::uint32_t OWN_ROW_TEXT_COLOR = 0xFFF2D2;
    static constexpr std::uint32_t NAME_PRESSED_COLOR = 0xFF3333;
    static constexpr double PROFILE_DELAY = 0.2;

    explicit FullRankingListItemRenderer(bool modifyBg = true);

    void inject(engine::Container& container) override;

    const bool modifyBg;
    GameModel* gameModel = nullptr;

    // The parts, for the screen's tests.
    const std::shared_ptr<engine::TextField>& rankTF() const { return rankTF_; }
    const std::shared_ptr<engine::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<engine::TextField>& descriptionTF() const { return descriptionTF_; }
    const std::shared_ptr<engine::TextField>& valueTF() const { return valueTF_; }
    const std::shared_ptr<engine::Scale9Image>& background() const { return background_; }
    const std::shared_ptr<engine::Image>& frame() const { return frame_; }
    const std::shared_ptr<ImageLoader>& avatar() const { return avatar_; }
    // The flag shown, or null.
    std::shared_ptr<engine::Image> shownFlag() const;
    // "coin", "powerIcon" or "" for the icon shown.
    const std::string& shownIcon() const { return shownIcon_; }

    void destroy() override;

protected:
    void initialize() override;
    void commitData() override;

private:
    std::shared_ptr<engine::TextField> makeText(double left, double right, const std::string& font,
                                                engine::HAlign align);
    void onNameOrAvatarTouch(engine::TouchEvent& e, engine::DisplayObject& touched);
    std::string avatarAddress(const ShortPlayerInfo& info) const;
    std::string separator() const;
    std::uint32_t textColor() const { return modifyBg ? TEXT_COLOR : OWN_ROW_TEXT_COLOR; }

    double rowWidth_ = 0;
    double rowHeight_ = 0;
    std::shared_ptr<engine::Scale9Image> background_;
    std::shared_ptr<engine::TextField> rankTF_;
    std::shared_ptr<engine::Image> frame_;
    std::shared_ptr<ImageLoader> avatar_;
    std::shared_ptr<engine::TextField> nameTF_;
    std::map<std::string, std::shared_ptr<engine::Image>> flags_; // by language code
    std::shared_ptr<engine::TextField> descriptionTF_;
    std::shared_ptr<engine::Image> coinIcon_;
    std::shared_ptr<engine::Image> powerIcon_;
    std::string shownIcon_;
    std::shared_ptr<engine::TextField> valueTF_;
    engine::Subscription nameTouch_, frameTouch_;
};

} // namespace game
