#pragma once

@inc Prelude Contact Tween

/// Springs up from nothing when something enters its trigger.
class Trees final : public Component, public engine::ContactListener {
public:
    void onTriggerEnter(Collider&) override;

private:
    engine::Tween growth_;
};
