// Sign-in state of the games services.
#include "online/network_manager.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace reversi::online {

// Starts sign-in attempts on a client component that Awake creates, so Awake has to run before the
// other steps. The attempt's callback writes state and isSuccess, and GetNetworkState resets both
// before starting an attempt. StateName supplies the text for the log.
const char* NetworkManager::StateName(NetworkState s) {
  switch (s) {
    case NetworkState::NotReachable:
      return "NotReachable";
    case NetworkState::Reachable:
      return "Reachable";
    case NetworkState::Signin:
      return "Signin";
    case NetworkState::Check:
      return "Check";
  }
  return "?";
}

void NetworkManager::Awake() {
  object().DontDestroyOnLoad();
  client_ = object().AddComponent<GamesServicesClient>();
  client_->Activate();
}

void NetworkManager::Signin() {
  // The callback may run after this component is gone, so it holds a handle and returns on null
  // before touching a member.
  platform::Handle<NetworkManager> self(this);
  client_->Authenticate([self](bool success) {
    NetworkManager* m = self.get();
    if (!m) return;
    m->isSuccess = success;
    m->state = success ? NetworkState::Signin : NetworkState::Reachable;
    platform::Log::Info("NetowrkManager:Signin()");
  });
}

NetworkManager::NetworkState NetworkManager::GetNetworkState() {
  state = NetworkState::Check;
  isSuccess = false;
  Signin();
  // NotReachable is returned without being stored, so state keeps whatever the attempt has left
  // there.
  if (engine().settings().reachability == platform::Reachability::NotReachable)
    return NetworkState::NotReachable;
  if (client_->IsAuthenticated()) return NetworkState::Signin;
  platform::Log::Info(std::string("isSuccess:") + (isSuccess ? "True" : "False") +
                      " state:" + StateName(state));
  return state;
}

}  // namespace reversi::online
