#pragma once
// Opening a link in the device's browser, safely. Every caller goes through openWebUrl, which
// refuses anything but an http or https address; the openers themselves never run a shell.

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// True for "http://HOST..." or "https://HOST..." only: the scheme in any case, a non-empty host
// (after any "user@" and before any ":port", which must be digits), and no spaces or control
// characters anywhere.
bool isWebUrl(std::string_view url);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Asks the device to show `url`; false when that could not even be started.
  virtual bool open(std::string_view url) = 0;
};

// Tests and the headless front: remembers the URLs it was asked to open, in order.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool open(std::string_view url) override;
  const std::vector<std::string>& opened() const { return opened_; }
  void clear() { opened_.clear(); }
  // What open() answers (true unless set).
  void setResult(bool result) { result_ = result; }

 private:
  std::vector<std::string> opened_;
  bool result_ = true;
};

// The device's browser. Desktop: runs `xdg-open URL` (posix_spawnp, the URL as one argument, no
// shell) without waiting for it; finished children are collected on later calls and at
// destruction. Web: window.open(url, '_blank', 'noopener'). Refuses non-web URLs itself too.
class SystemUrlOpener : public UrlOpener {
 public:
  SystemUrlOpener() = default;
  SystemUrlOpener(const SystemUrlOpener&) = delete;
  SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;
  ~SystemUrlOpener() override;
  bool open(std::string_view url) override;

 private:
  void collectFinished();
  std::vector<int> children_;  // process ids not yet collected
};

// Opens `url` when it is a web URL; otherwise returns false and logs the warning
// "refusing to open ...".
bool openWebUrl(UrlOpener& opener, std::string_view url);

}  // namespace plat
