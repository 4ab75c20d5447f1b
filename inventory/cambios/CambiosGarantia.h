#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "cambios/EncabezadoCambio.h"

class clsDB;
class clsRenglonCambio;
class ServiciosEntradaSalidaInventario;
struct DocumentoEntradaSalida;

// The warranty exchange document: defective serialised units go back to a
// supplier and replacements come in. Validating stores the header and its
// lines in one transaction; the goods move afterwards, one direction at a
// time (the exit of the defective serials first, then the entry of the
// replacements), each through the ordinary goods exit or entry posting.
//
// Each direction is posted in one transaction of its own that first claims
// it on the header (its number column set to 0 while it is below 1) and
// writes the goods document's number over that 0 before the commit: a
// direction is posted at most once whatever station runs it, the number is
// stored exactly when the goods document exists, and a posting that died
// half way leaves the direction as it was, to be completed the next time
// the exchange is opened. Nothing is asked while a transaction is open.
class CambiosGarantia {
 public:
  static constexpr qint32 kPermisoVentana = 26045;
  static constexpr qint32 kPermisoSalida = 20061;
  static constexpr qint32 kPermisoEntrada = 20035;
  static constexpr qint32 kTipoEvento = 21;

  // What the document takes from the session; DeLaAplicacion() fills it
  // from the program's services.
  struct Entorno {
    clsDB* db = nullptr;
    QString inventario = QStringLiteral("DEF");
    QString usuario;
    // The user's rights, read silently. Unset: none.
    std::function<bool(qint32 permiso)> permiso;
    // The server's clock. Unset: the security service's.
    std::function<QDateTime()> ahora;
    // The goods posting. Null: the one the posting engine installed.
    std::shared_ptr<ServiciosEntradaSalidaInventario> posteo;
    // Called before each named step inside a transaction; false makes the
    // step fail as any failure does. Unset: every step goes on.
    std::function<bool(const QString& paso)> antesDe;
    // The step a save or a posting is at, for the window to show.
    std::function<void(const QString& texto)> progreso;

    static Entorno DeLaAplicacion();
  };

  // How one direction of a posting ended.
  enum class Resultado {
    Posteada,    // posted now
    YaPosteada,  // found posted: nothing written
    SinPermiso,  // the user may not post it: it stays pending
    Fallida,     // nothing of it kept
  };

  explicit CambiosGarantia(Entorno entorno) : e_(std::move(entorno)) {}

  // The header values of a save: the number given, the supplier, the
  // server's time, the session user, both goods documents pending.
  EncabezadoCambio LlenarEncabezado(qint32 idCambio, const QString& idProveedor) const;

  // Stores the header and every line in one transaction; on success the
  // header takes its new number and the event is logged. False with error
  // set (empty when there is nothing to store) and nothing stored.
  bool GuardarCambio(EncabezadoCambio& encabezado, const clsRenglonCambio& renglones, QString& error);

  // Posts what is still missing of the exchange: the exit, then, once the
  // exit is posted, the entry. True when both goods documents exist.
  bool SincronizarCambio(qint32 idCambio, QString& error);
  // One direction.
  Resultado PostearDireccion(qint32 idCambio, bool salida, QString& error);

  // The stored header; false when it could not be read or does not exist
  // (existe tells which).
  bool LeerEncabezado(qint32 idCambio, EncabezadoCambio& encabezado, bool* existe = nullptr) const;

  // The supplier may take part in an exchange: it exists and is not an
  // occasional one.
  bool ProveedorValido(const QString& idProveedor) const;

  // The review list of the inventory's exchanges, newest first, with each
  // supplier's name.
  QString ConsultaRevision() const;

  // The goods document of one direction, built from the stored lines
  // (lines of one item and warehouse go as one line with their serials);
  // false with error when the exchange has no lines or they could not be
  // read.
  bool DocumentoDireccion(const EncabezadoCambio& encabezado, bool salida, DocumentoEntradaSalida& documento,
                          QString& error) const;

  // The steps inside the transactions, as antesDe names them.
  static const QStringList& PasosGuardado();
  static const QStringList& PasosPosteo();
  // The reference the goods documents of an exchange carry.
  static QString Referencia(qint32 idCambio) { return QStringLiteral("CPG") + QString::number(idCambio); }
  static QString DescripcionEvento(qint32 piezas, const QString& idProveedor) {
    return QStringLiteral("Piezas: ") + QString::number(piezas) + QStringLiteral("Proveedor: ") + idProveedor;
  }
  static QString TextoSinPermiso(bool salida);

 private:
  bool paso(const QString& nombre, QString& error) const;
  void avanzar(const QString& texto) const;
  QDateTime ahora() const;

  Entorno e_;
};
