#pragma once

#include <functional>
#include <memory>
#include <string>

namespace latchkey {

/// One advert. It is loaded first and can be shown once it has loaded. It reports only while
/// someone holds it.
class Advert {
 public:
  enum class Kind { banner, interstitial, rewarded_video };

  /// Any of these may be empty.
  struct Events {
    std::function<void()> loaded;
    std::function<void(int code)> failed;
    std::function<void(const std::string& type, int amount)> rewarded;
    std::function<void()> left_application;
    std::function<void()> closed;
  };

  virtual ~Advert() = default;

  virtual void load() = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
};

class AdvertService {
 public:
  virtual ~AdvertService() = default;

  virtual bool supports(Advert::Kind kind) const = 0;
  virtual std::unique_ptr<Advert> make(Advert::Kind kind, const std::string& unit,
                                       Advert::Events events) = 0;
};

/// Asks the player to rate the game, and only when told to.
class RatingService {
 public:
  virtual ~RatingService() = default;

  virtual bool supported() const = 0;
  /// `report` is told in words what the dialog does. Throws if the identifier is of no use.
  virtual void set_up(const std::string& store_identifier,
                      std::function<void(const std::string&)> report) = 0;
  virtual void show_dialog() = 0;
};

/// Probes an address again and again, until it is destroyed.
class Monitor {
 public:
  virtual ~Monitor() = default;
};

class Network {
 public:
  virtual ~Network() = default;

  /// `status` gets the first result and every change. Without an address it is never called.
  virtual std::unique_ptr<Monitor> monitor(const std::string& address, double every_seconds,
                                           std::function<void(bool available)> status) = 0;
  /// Sets what is called when the machine joins or leaves a network.
  virtual void on_change(std::function<void()> changed) = 0;
};

/// The services that only the shell uses.
struct Services {
  AdvertService& adverts;
  RatingService& rating;
  Network& network;
};

}  // namespace latchkey
