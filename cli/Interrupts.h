#pragma once

#include <QObject>

// Ctrl+C and its kin, heard on the event loop: SIGINT and SIGTERM on POSIX
// systems, the console's Ctrl+C and Ctrl+Break on Windows. Once installed, they
// no longer end the program; `interrupted` follows each on the loop instead.
class Interrupts : public QObject {
    Q_OBJECT
public:
    explicit Interrupts(QObject* parent = nullptr);
    ~Interrupts() override;

signals:
    void interrupted();

private:
    struct State;
    State* m_state;
};
