// One window per session for a Qt without its network module (the static
// Windows Qt of scripts/build-qt-windows.sh): with no local socket to hand
// files over, every start opens its own window. The kept queue's lock still
// lets only one of them keep the queue.
#include "SingleInstance.h"

QString SingleInstance::defaultName()
{
    return QStringLiteral("reelshift");
}

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), m_name(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::start(const QStringList&)
{
    return Role::First;
}
