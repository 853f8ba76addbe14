// NetworkManager: whether the device reaches the network and whether the
// person is signed in to the games services; every GetNetworkState() starts
// a new sign-in attempt. It owns the games-services client, survives scene
// loads and is the one instance of its kind.
#pragma once

#include "online/games_services_client.h"
#include "services/singleton.h"

namespace reversi::online {

class NetworkManager : public services::SingletonComponent<NetworkManager> {
 public:
  enum class NetworkState { NotReachable = 0, Reachable = 1, Signin = 2, Check = 3 };
  static const char* StateName(NetworkState s);

  // The outcome of the latest sign-in attempt.
  NetworkState state = NetworkState::NotReachable;
  // The success flag of the latest sign-in attempt.
  bool isSuccess = false;

  // Starts a new sign-in attempt and reports what is known at once.
  NetworkState GetNetworkState();
  // Asks the client to authenticate the local user.
  void Signin();
  GamesServicesClient& client() const { return *client_; }

  void Awake() override;

 private:
  GamesServicesClient* client_ = nullptr;
};

}  // namespace reversi::online
