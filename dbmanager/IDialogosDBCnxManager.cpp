/*
 * Answers the dialogs without any window: credentials come back emptied with false and a database
 * name comes back null, but a diagnosis still runs its tests.
 */
#include "IDialogosDBCnxManager.h"

#include "DiagnosticoConexion.h"

namespace {

// Nobody to ask: nothing chosen, and the diagnostics run into the log.
class SinDialogos : public IDialogosDBCnxManager {
 public:
  bool PedirCredenciales(QString& usuario, QString& clave) override {
    usuario.clear();
    clave.clear();
    return false;
  }
  QString PedirNombreBaseDeDatos(const QStringList&, const QString&) override { return QString(); }
  bool MostrarDiagnostico(const QString& cadenaConexion) override {
    // The result of the kBaseDeDatos test alone decides; if the list lacks it, the answer is
    // false.
    for (const DiagnosticoConexion::Prueba& p : DiagnosticoConexion(cadenaConexion).EjecutarDiagnostico())
      if (p.numero == DiagnosticoConexion::kBaseDeDatos) return p.exito;
    return false;
  }
};

}  // namespace

IDialogosDBCnxManager::~IDialogosDBCnxManager() = default;

std::shared_ptr<IDialogosDBCnxManager> IDialogosDBCnxManager::CrearRespaldo() { return std::make_shared<SinDialogos>(); }
