/*
 * Shows one ranking record as three texts over a faint band. The parts are created once in
 * initialize, filled from the row's current record in commitData, and the name is recoloured by
 * selection in layoutChildren, so a row can be given another record without being rebuilt.
 */
#include "app/WidgetsDemoRow.hpp"

#include "engine/display/Quad.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"

namespace app {

WidgetsDemoRow::WidgetsDemoRow(double width, double height) : width_(width), height_(height) {}

void WidgetsDemoRow::initialize() {
    game::BaseListItemRenderer::initialize();
    band_ = std::make_shared<engine::Quad>(width_, height_, 0xFFFFFF);
    band_->setAlpha(0.35);
    addChild(band_);
    auto text = [this](double x, double w, engine::HAlign align, const std::string& font) {
        // Without a factory the row falls back to a plain text field of the same size and font.
        auto tf = userInterfaceFactory
                      ? userInterfaceFactory->getTF("", height_ * 0.55, w, height_, false, {}, font)
                      : std::make_shared<engine::TextField>(w, height_, "", font, height_ * 0.55);
        tf->setHAlign(align);
        tf->setX(x);
        addChild(tf);
        return tf;
    };
    // Columns are shares of the width: at 200 wide, rank spans 2 to 38, name 44 to 148 and power
    // 148 to 192.
    rank_ = text(2, width_ * 0.18, engine::HAlign::Right, "MyriadBold");
    name_ = text(width_ * 0.22, width_ * 0.52, engine::HAlign::Left, "Myriad");
    power_ = text(width_ * 0.74, width_ * 0.22, engine::HAlign::Right, "MyriadBold");
    power_->setColor(0xD42800);
    setSize(width_, height_);
}

void WidgetsDemoRow::commitData() {
    auto record = data().as<WidgetsDemoRecord>();
    // A row without a record hides its band and blanks its texts, so nothing of an earlier record
    // remains.
    band_->setVisible(record && record->rank % 2 == 1);
    rank_->setText(record ? std::to_string(record->rank) : "");
    name_->setText(record ? record->name : "");
    power_->setText(record ? std::to_string(record->power) : "");
}

void WidgetsDemoRow::layoutChildren() {
    name_->setColor(isSelected() ? 0xD42800 : game::UserInterfaceFactory::TEXT_COLOR);
}

} // namespace app
