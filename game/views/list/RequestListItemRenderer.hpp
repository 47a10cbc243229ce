#pragma once
#include "game/views/list/SocialRowRenderer.hpp"

namespace game {

class Request;

// A request row of the notification centre: the friend's picture, the name followed by the
// words of "LOC_AsksFor" and "LOC_Life", and the buttons "LOC_Ok" (the SocialEvent
// "REQUEST_ACCEPT") and "LOC_Cancel" ("REQUEST_CANCEL"), each with the row's Request.
class RequestListItemRenderer : public SocialRowRenderer {
public:
    std::shared_ptr<Request> record() const;

    std::shared_ptr<BaseButton> okButton;
    std::shared_ptr<BaseButton> cancelButton;

protected:
    void initialize() override;
    void commitData() override;

private:
    void answer(const char* type);
};

} // namespace game
