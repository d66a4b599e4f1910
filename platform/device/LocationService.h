#pragma once

// The device's location service, as a stand-in driven by the setting RODAVIA_LOCATION:
//   unset or empty    the user has not enabled location
//   "LAT,LON"         (degrees, "." as separator) the service runs and reports that position
//   "initializing"    the service never gets past initialising
//   any other text    the service fails to determine a position
// The setting is read when the service is asked whether it is enabled and when it starts.
class LocationService {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    static bool isEnabledByUser();
    static void start();
    static Status status() { return status_; }
    static float latitude() { return latitude_; }
    static float longitude() { return longitude_; }
    // How often start was called in this process (tests check that it was not).
    static int starts() { return starts_; }
    // Back to a stopped service that was never started.
    static void reset();

private:
    static inline Status status_ = Status::Stopped;
    static inline float latitude_ = 0, longitude_ = 0;
    static inline int starts_ = 0;
};
