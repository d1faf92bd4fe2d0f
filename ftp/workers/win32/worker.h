// Remote operations run on a worker thread, one at a time, so that the window stays responsive. Only the window thread
// calls these functions: it alone starts, stops and collects the worker, and so knows without a lock whether one runs.
#pragma once

#include <windows.h>

#include <functional>

namespace vorp {

/// Whether a worker runs, or the window thread is itself waiting for the network.
bool IsBusy();

/// Tells the user when Vorp is busy.
bool RefuseIfBusy();

/// The caller has seen to it that Vorp is not busy. At its end the worker posts `WM_WORKER_ENDED`.
void StartWorker(std::function<void()> operation);

bool HasWorker();

/// Whether `WM_WORKER_ENDED` with this parameter is about the present worker, and not one that was stopped meanwhile.
bool IsCurrentWorker(WPARAM number);

/// Waits for the worker to return, and shows the window idle but for the Abort button.
void CollectWorker();

/// Cancels the worker's operation, closes its dialogs, and collects it.
void StopWorker();

/// Runs something that waits for the network on the window thread itself. Messages are handled while it waits.
void RunOnWindowThread(const std::function<void()>& exchange);

/// For a message that ends things: if RunOnWindowThread is under way, cancels its waits and posts the message again
/// once it has returned. False when the message can be handled now.
bool DeferDuringExchange(UINT message, WPARAM wparam);

/// Lets the window thread wait again after a time-out. A cancellation by the user stays in force.
void RecoverFromTimeout();

}  // namespace vorp
