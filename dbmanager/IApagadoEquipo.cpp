/*
 * Starts the system's shutdown command as a detached process, with a one-minute delay and a
 * message for logged-in users; whether it could be started is not reported.
 */
#include "IApagadoEquipo.h"

#include <QProcess>
#include <QStringList>

namespace {
class ApagadoSistema : public IApagadoEquipo {
 public:
  void Apagar() override {
    QProcess::startDetached(QStringLiteral("shutdown"),
                            {QStringLiteral("-h"), QStringLiteral("+1"),
                             QStringLiteral("Apagado de fin de jornada ordenado por Velmora")});
  }
};
}  // namespace

IApagadoEquipo::~IApagadoEquipo() = default;

std::shared_ptr<IApagadoEquipo> IApagadoEquipo::CrearRespaldo() { return std::make_shared<ApagadoSistema>(); }
