/*
 * Lays out one list row from fractions of the width and height it was given, then refreshes it in
 * two separate steps: commitData() writes the current record into the texts, and layoutChildren()
 * recolours the name by selection.
 */
#include "app/KitDemoRow.hpp"

#include "app/DemoBuild.hpp"

namespace app {
namespace {

constexpr uint32_t kPicked = 0xD42800;

} // namespace

KitDemoRow::KitDemoRow(double width, double height, Picture picture)
    : width_(width), height_(height), picture_(std::move(picture)) {}

void KitDemoRow::initialize() {
    setSize(width_, height_);
    setSelectsOnTap(true);
    band_ = picture_("rankingRowBg");
    band_->setWidth(width_);
    band_->setHeight(height_);
    band_->setAlpha(0.5);
    addChild(band_);
    rank_ = kitText(width_ * 0.14, height_ * 0.8, "", height_ * 0.5, kKitInk, "MyriadBold",
                    engine::HAlign::Center);
    name_ = kitText(width_ * 0.5, height_ * 0.8, "", height_ * 0.5);
    gold_ =
        kitText(width_ * 0.22, height_ * 0.8, "", height_ * 0.5, kKitInk, "Myriad", engine::HAlign::Right);
    auto coin = picture_("coin");
    double coinSize = height_ * 0.6;
    coin->setWidth(coinSize);
    coin->setHeight(coinSize);
    // Right-aligned with a 4 unit margin and centred: in a row 40 high the coin is 24 and sits at
    // y 8.
    coin->setPosition(width_ - coinSize - 4, (height_ - coinSize) / 2);
    coin->setTouchable(false);
    rank_->setPosition(0, height_ * 0.1);
    name_->setPosition(width_ * 0.15, height_ * 0.1);
    gold_->setPosition(width_ * 0.66, height_ * 0.1);
    for (auto& o : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{rank_, name_, gold_, coin})
        addChild(o);
}

void KitDemoRow::commitData() {
    // Without a record the texts are blanked, so nothing of an earlier one stays.
    auto record = data().as<KitDemoRecord>();
    rank_->setText(record ? std::to_string(record->rank) : "");
    name_->setText(record ? record->name : "");
    gold_->setText(record ? std::to_string(record->gold) : "");
    // Set both ways, so the band follows the row's current index: shown for 0 and 2, hidden for 1.
    band_->setVisible(index() % 2 == 0);
}

void KitDemoRow::layoutChildren() {
    name_->setColor(isSelected() ? kPicked : kKitInk);
}

} // namespace app
