/*
 * Launches "shutdown -h +1" as a separate process that does not depend on this program staying
 * open, and hands the object that does it to callers as the interface type.
 */
#include "IApagadoFinDeJornada.h"

#include <QProcess>
#include <QStringList>

namespace {
class ApagadoSistema : public IApagadoFinDeJornada {
 public:
  void Apagar() override {
    QProcess::startDetached(QStringLiteral("shutdown"),
                            {QStringLiteral("-h"), QStringLiteral("+1"),
                             QStringLiteral("Apagado de fin de jornada ordenado por Velmora")});
  }
};
}  // namespace

IApagadoFinDeJornada::~IApagadoFinDeJornada() = default;

std::shared_ptr<IApagadoFinDeJornada> IApagadoFinDeJornada::CrearRespaldo() {
  return std::make_shared<ApagadoSistema>();
}
