#pragma once
#include <QString>

#include <functional>
#include <vector>

#include "ui/backstage/ContextoBackstage.h"
#include "ui/backstage/ElementoPaginaBackstage.h"

class QObject;
class QWidget;

// The database and company tools of the backstage: the companies card,
// external databases, the clean-up, import and export, the scheduled
// maintenance and the simple backup. Rights are asked once, when the page
// is made for the logged-in user. On a cloud database the tools that work
// on the server's files (import and export, maintenance, backup) are off.
class PaginaBaseDeDatos {
 public:
  enum Boton {
    bCompanias,
    bImpExp,
    bBaseDeDatosExternas,
    bsMantenimiento,
    bLimpiarBaseDeDatos,
    bRespaldo,
    bConexion,
  };

  // How a simple backup ended.
  enum class Respaldo {
    NoEsServidor,  // this computer does not serve the database (warned)
    SinDerechos,   // neither right (warned)
    SinConexion,   // no connection string: nothing, silently
    NoDisponible,  // the backup manager refused (it warned)
    Programado,    // recorded for the next start (told)
    NoProgramado,  // the request could not be recorded (warned)
    Ventana,       // the backup manager's window was shown
  };

  static constexpr qint32 kFichaCompanias = 46;
  static constexpr qint32 kFichaBasesExternas = 50;
  static constexpr qint32 kPermisoLimpiar = 20104;
  static constexpr qint32 kPermisoCompanias = 26049;
  static constexpr qint32 kPermisoRespaldar = 162;
  static constexpr qint32 kPermisoRestaurar = 163;
  static constexpr qint32 kPermisoBasesExternas = 26061;
  static constexpr qint32 kPermisoImpExp = 20098;
  static constexpr int kCadenaSinDerechosRespaldo = 35706;
  static const QString kArgumentoMantenimiento;  // "/mantenimientodb"

  // Asks whether the database is a cloud edition, then the rights of the
  // session user (UsuarioActual), without prompting and without a message.
  explicit PaginaBaseDeDatos(ContextoBackstage contexto);

  static QString titulo() { return QStringLiteral("Datos"); }
  const std::vector<ElementoPaginaBackstage>& elementos() const { return elementos_; }
  const ElementoPaginaBackstage& elemento(Boton b) const { return elementos_[static_cast<size_t>(b)]; }
  bool habilitado(Boton b) const { return elemento(b).habilitado; }
  bool esNube() const { return nube_; }

  // What a click on the button does; a disabled button does nothing. False
  // when nothing was done.
  bool pulsar(Boton b);

  bool Companias();
  bool ImportarExportar();
  bool BasesDeDatosExternas();
  bool Mantenimiento();
  Respaldo RespaldoSimple();
  // The connection wizard; its connection is the one of the next start.
  bool AsistenteConexion();

  // Owner of the cards and windows it opens (may stay null).
  QObject* propietario = nullptr;
  QWidget* ventanaPropietaria = nullptr;
  // Shows the clean-up window modally; set by the page window.
  std::function<void()> abrirLimpieza;
  // Whether this computer serves the database, warning when not. Empty:
  // the workstation's answer.
  std::function<bool(bool avisar)> esServidorBaseDatos;

 private:
  bool abrirFicha(qint32 numero);
  bool servidor();
  QString descripcionUsuario(const QString& usuario) const;

  ContextoBackstage ctx_;
  std::vector<ElementoPaginaBackstage> elementos_;
  bool nube_ = false;
};
