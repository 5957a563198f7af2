#pragma once

#include "runtime/clock.h"
#include "runtime/log.h"
#include "runtime/services.h"

namespace ambrelo {

class SystemClock final : public Clock {
public:
    double now() const override;
    std::tm calendar(double moment) const override;
};

/// What a machine offers without any store's client. Analytics go no further than the log.
class OfflineServices final : public Services {
public:
    explicit OfflineServices(Log& log) : log_(log) {}

    System system() const override;
    std::string system_language() const override;
    bool open_address(const std::string& address) override;

    void facebook_event(const std::string& text) override { log_("Facebook event: {}", text); }
    void analytics_event(const std::string& category, const std::string& action) override {
        log_("Analytics event: {}, {}", category, action);
    }

private:
    Log& log_;
};

}  // namespace ambrelo
