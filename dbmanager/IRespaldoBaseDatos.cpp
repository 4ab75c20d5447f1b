#include "IRespaldoBaseDatos.h"

#include "EstadoDBCnxManager.h"
#include "clsManejadorRespaldo.h"

namespace {
// The backup manager, run unattended: no window, no question, the real
// outcome.
class RespaldoConManejador : public IRespaldoBaseDatos {
 public:
  bool Respaldar(const QString& cadena, const QString& catalogo, const QString& destino, QString& archivo,
                 QString& error) override {
    clsManejadorRespaldo m;
    if (!preparar(m, cadena, catalogo, error)) return false;
    // The manager makes a missing folder, for the owner alone.
    if (!m.Respaldar(destino)) {
      error = m.UltimoError();
      return false;
    }
    archivo = m.UltimoArchivo();
    return true;
  }

  bool Restaurar(const QString& cadena, const QString& catalogo, const QString& archivo, QString& error) override {
    clsManejadorRespaldo m;
    if (!preparar(m, cadena, catalogo, error)) return false;
    // The archive is the copy just taken: no second one of the same state.
    if (m.Restaurar(archivo, false)) return true;
    error = m.UltimoError();
    return false;
  }

 private:
  static bool preparar(clsManejadorRespaldo& m, const QString& cadena, const QString& catalogo, QString& error) {
    const auto& estado = EstadoDBCnxManager::actual();
    m.DatosCompania(estado.NombreCompania, estado.NombreProducto);
    m.SetPermisos(true, true);
    m.Autor(QStringLiteral("(Automatico)"));
    m.Password(clsManejadorRespaldo::PasswordGuardado());
    if (m.SetCadenaConexion(cadena, catalogo)) return true;
    error = m.UltimoError();
    return false;
  }
};
}  // namespace

IRespaldoBaseDatos::~IRespaldoBaseDatos() = default;

std::shared_ptr<IRespaldoBaseDatos> IRespaldoBaseDatos::CrearRespaldo() {
  return std::make_shared<RespaldoConManejador>();
}
