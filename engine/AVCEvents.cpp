// The converter's events. Handlers are copied before the call so that a
// handler may replace itself or call back into the converter.
#include "AVC.h"

void AVC::OnConverting(std::function<void()> handler) { m_onConverting = std::move(handler); }
void AVC::OnComplete(std::function<void()> handler) { m_onComplete = std::move(handler); }
void AVC::OnErrorEvent(std::function<void(const std::string&)> handler) { m_onErrorEvent = std::move(handler); }

void AVC::RaiseConverting()
{
    if (auto handler = m_onConverting)
        handler();
}

void AVC::RaiseComplete()
{
    if (auto handler = m_onComplete)
        handler();
}

void AVC::RaiseErrorEvent(const std::string& ErrorMessage)
{
    if (auto handler = m_onErrorEvent)
        handler(ErrorMessage);
}
