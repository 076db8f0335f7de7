/*
 * Stands in for adverts, ratings and the network, with outcomes that come when a test calls for
 * them. What the shell asks for is noted in public members, and the callbacks it hands over are
 * kept there for the test to fire. The objects given to the shell refer back to these fakes, so
 * the fakes must outlive them.
 */
#pragma once

#include <list>
#include <set>
#include <stdexcept>

#include "runtime/services.h"

namespace latchkey::testing {

/// Adverts that load, pay and close only when a test says so.
class FakeAdverts : public AdvertService {
 public:
  /// What has happened to one advert.
  struct Record {
    Advert::Kind kind;
    std::string unit;
    Advert::Events events;  ///< Emptied when the advert is let go.
    int loads = 0, shows = 0;
    bool loaded = false;

    void finish_loading() {
      loaded = true;
      // An advert that was let go has no events left, so a late load is noted but tells nobody.
      if (events.loaded) events.loaded();
    }
  };

  // Banners and interstitials are off unless a test asks for them, which keeps `made` down to the
  // videos in the other tests.
  std::set<Advert::Kind> supported{Advert::Kind::rewarded_video};
  // A list, because each advert holds a reference to its record and adding to a list moves no
  // element. Records stay after their adverts are gone.
  std::list<Record> made;

  bool supports(Advert::Kind kind) const override { return supported.contains(kind); }
  std::unique_ptr<Advert> make(Advert::Kind kind, const std::string& unit,
                               Advert::Events events) override {
    return std::make_unique<Recorded>(made.emplace_back(kind, unit, std::move(events)));
  }

 private:
  struct Recorded : Advert {
    explicit Recorded(Record& record) : record(record) {}
    ~Recorded() override { record.events = {}; }
    void load() override { ++record.loads; }
    bool is_loaded() const override { return record.loaded; }
    void show() override { ++record.shows; }

    Record& record;
  };
};

/// A rating service that counts its dialogs.
class FakeRating : public RatingService {
 public:
  bool available = false;
  int dialogs = 0;

  bool supported() const override { return available; }
  void set_up(const std::string& identifier, std::function<void(const std::string&)>) override {
    // Stands for a service that faults during set-up, which a caller has to catch.
    if (identifier.empty()) throw std::invalid_argument("no identifier");
  }
  void show_dialog() override { ++dialogs; }
};

/// A network whose reports and changes come from the test.
class FakeNetwork : public Network {
 public:
  // Empty until the shell registers its callback; calling it before then throws.
  std::function<void()> change;

  int monitors_running() const { return int(running_.size()); }
  void report(bool available) {
    // A status callback must not start or end a monitor, as that would change the set during this
    // loop.
    for (const Running* monitor : running_) monitor->status(available);
  }

  std::unique_ptr<Monitor> monitor(const std::string&, double,
                                   std::function<void(bool)> status) override {
    return std::make_unique<Running>(*this, std::move(status));
  }
  void on_change(std::function<void()> changed) override { change = std::move(changed); }

 private:
  // Enters itself in the set on creation and leaves it on destruction, so the set holds exactly
  // the monitors that are alive without owning them.
  struct Running : Monitor {
    Running(FakeNetwork& network, std::function<void(bool)> status)
        : network(network), status(std::move(status)) {
      network.running_.insert(this);
    }
    ~Running() override { network.running_.erase(this); }

    FakeNetwork& network;
    std::function<void(bool)> status;
  };

  std::set<const Running*> running_;
};

}  // namespace latchkey::testing
