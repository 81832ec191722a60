#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace brannoch {

/// The values the studio can change after release without a new version: the newest version number (the settings
/// screen's update notice) and whether phones mail error reports. One document is fetched once per run; a caller
/// gets a value as soon as the document is in, and never before. With no address configured the defaults count as
/// fetched at once.
class RemoteConfigController {
public:
    static constexpr const char* KeyVersion = "version";
    static constexpr const char* KeySendErrorSaveReports = "send_error_save_reports";

    static constexpr std::chrono::milliseconds DefaultTimeout { 10000 };

    /// `address` is the document's web address; empty for none. A fetch that takes longer than `timeout` fails.
    explicit RemoteConfigController(std::string address, std::chrono::milliseconds timeout = DefaultTimeout);
    ~RemoteConfigController();
    RemoteConfigController(const RemoteConfigController&) = delete;
    RemoteConfigController& operator=(const RemoteConfigController&) = delete;

    /// The live instance, or null (the first one made lives across scenes; a second stays idle).
    static RemoteConfigController* Instance();

    /// Hands the key's text to `callback`, at once when the values are in, else when they arrive. A second request
    /// for a key before then replaces the first one's callback. Without an instance nothing is called.
    static void GetStringSetting(const std::string& key, std::function<void(const std::string&)> callback);
    static void GetBoolSetting(const std::string& key, std::function<void(bool)> callback);

    bool DataFetched() const { return _dataFetched; }

private:
    void Fetch(const std::string& address, std::chrono::milliseconds timeout);
    void Fetched(const std::string& body);
    void DataFetchedStep();
    std::string StringValue(const std::string& key) const;
    bool BoolValue(const std::string& key) const;

    bool _active = false;
    bool _dataFetched = false;
    std::map<std::string, std::string> _strings;
    std::map<std::string, bool> _bools;
    std::map<std::string, std::function<void(const std::string&)>> _stringFetchActions;
    std::map<std::string, std::function<void(bool)>> _boolFetchActions;
    std::shared_ptr<bool> _alive;
};

} // namespace brannoch
