#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/kit/TapTracker.hpp"
#include "game/views/list/BaseListItemRenderer.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {
class Image;
class Scale9Image;
class TextField;
} // namespace engine

namespace game {

class BaseButton;
class BattleModel;
class GameModel;
class QuestionCategoryInfo;
class RankIndicator;
class SoundController;

// A row of the category selection screen (records: QuestionCategoryInfo). An unlocked category
// shows its picture, name, rank and stars and is chosen by a tap: the row turns to its selected
// look, plays "clickSnd" and sends "CATEGORY_SELECTED" with the category id on the shared
// dispatcher; a second tap unselects it and sends nothing. A locked category shows its picture at
// half opacity and the configured unlock price on a button that sends "UNLOCK_CATEGORY_REQ" with
// the id, opaque and pressable only when the record canBuy; tapping the row itself does nothing.
//
// Only a tap chooses: the list marking the row that shows its selected record (as it scrolls or
// reuses rows) changes the look and sends nothing, and a drag that scrolls the list is no tap.
// The look follows the record shown and its selection, whatever the row showed before: the name
// is red while the category is selected, and a category chosen once on this screen keeps the
// chosen background (rows of one screen share the ids chosen). An unlock press sends once for the
// record; the new category list that follows brings new records.
class QuestionCategoryListItemRenderer : public BaseListItemRenderer {
public:
    // The name's colour: locked at 0, unlocked at 1; selected rows write it in SELECTED_COLOR.
    static constexpr std::array<std::uint32_t, 2> CATEGORY_TF_COLORS = {0xA99C83, 0xFFFFFF};
    static constexpr std::uint32_t SELECTED_COLOR = 0xD42800;
    static constexpr double LOCKED_ALPHA = 0.5;

    // The category ids chosen on one screen, shared by its rows.
    using ChosenIds = std::set<std::int64_t>;

    // The row's size in stage units; `chosen` is the screen's set (a row of its own when null).
    QuestionCategoryListItemRenderer(double width, double height,
                                     std::shared_ptr<ChosenIds> chosen = nullptr);
    ~QuestionCategoryListItemRenderer() override;

    void inject(engine::Container& container) override;
    // From the list: a locked category never becomes selected; nothing is sent.
    void setIsSelected(bool selected) override;
    void destroy() override;

    const std::shared_ptr<RankIndicator>& catRankStars() const { return catRankStars_; }
    const std::shared_ptr<BaseButton>& unlockButton() const { return unlockButton_; }
    const std::shared_ptr<engine::TextField>& nameTF() const { return name_; }
    const std::shared_ptr<engine::TextField>& rankTF() const { return rank_; }
    const std::shared_ptr<engine::Scale9Image>& unlockedBackground() const { return background_; }
    const std::shared_ptr<engine::Scale9Image>& selectedBackground() const { return selectedBackground_; }
    // The picture kept for a texture id ("Category" + id), or null.
    std::shared_ptr<engine::Image> picture(const std::string& textureId) const;

protected:
    void initialize() override;
    void commitData() override;
    void layoutChildren() override;

private:
    void onTap();
    void onUnlock();
    std::shared_ptr<QuestionCategoryInfo> record() const;

    double width_;
    double height_;
    std::shared_ptr<ChosenIds> chosen_;
    BattleModel* battleModel_ = nullptr;
    SoundController* sound_ = nullptr;
    GameModel* gameModel_ = nullptr;

    std::shared_ptr<engine::Scale9Image> background_;
    std::shared_ptr<engine::Scale9Image> selectedBackground_;
    std::map<std::string, std::shared_ptr<engine::Image>> pictures_;
    std::shared_ptr<engine::TextField> name_;
    std::shared_ptr<RankIndicator> catRankStars_;
    std::shared_ptr<BaseButton> unlockButton_;
    std::shared_ptr<engine::TextField> rank_;
    engine::TapTracker tap_;
    const void* shown_ = nullptr;
    bool unlockSent_ = false;
};

} // namespace game
