#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

#include "numeros/Monto.h"

class clsDB;
class clsSQLSyntaxEngine;

// The rules of the point-of-sale hub that need no window: what each slot
// and task button of this workstation does (kept in the registry under
// "DisposicionPos", values "POS1".."POS4", "POS10", "POS11"), the names and
// cards of the six tasks, the list of the last sales made at points of sale,
// the arguments the program is started again with for its background work,
// and the drawer opened by hand.
class PuntoDeVenta {
 public:
  static constexpr qint32 kFicha = 18;
  // The hub's own right, also the right to open the drawer by hand.
  static constexpr qint32 kPermiso = 20033;
  static constexpr qint32 kPermisoGaveta = 20033;
  // The recent-sales list and the F8 key.
  static constexpr qint32 kPermisoLista = 404;
  static constexpr qint32 kPermisoF8 = 411;
  static constexpr qint32 kFichaCaja = 22;
  // What the register window is told when a till opens it: the till's door
  // to the register is the right to open and close it.
  static QString OrigenFichaCaja() { return QStringLiteral("PUNTODEVENTA"); }
  static constexpr qint32 kFichaPrecios = 25;
  static constexpr qint32 kTipoEventoGaveta = 61;
  static constexpr int kRanuras = 4;
  static constexpr qint32 kRanuraF11 = 10;
  static constexpr qint32 kRanuraF12 = 11;
  static constexpr qint32 kTareaPrecios = 0;
  static constexpr qint32 kTareaVelmoraWeb = 5;
  static constexpr qint32 kDisposicionTouch = 1;
  static constexpr int kVentasRecientes = 10;

  static QString SubclaveRegistro() { return QStringLiteral("DisposicionPos"); }
  static QString NombreValor(qint32 ranura) { return QStringLiteral("POS") + QString::number(ranura); }

  // What a slot holds when nothing (or nothing usable) is stored: slots 1
  // to 3 keyboard, slot 4 touch, F11 the prices, F12 the goods entry.
  static qint32 DisposicionPredeterminada(qint32 ranura);
  // The value when it lies in its slot's range (0 to 5 for the task
  // buttons, 0 to 1 for the others), else the default.
  static qint32 ValidarDisposicion(qint32 ranura, qint32 valor, qint32 porDefecto);
  // The validated value stored for this workstation; a missing or
  // unreadable value is the default.
  static qint32 LeerDisposicion(qint32 ranura);

  struct Disposiciones {
    std::array<qint32, kRanuras> venta{0, 0, 0, 1};
    std::array<qint32, 2> tarea{0, 1};
    // Slot 1 to 4 opens the touch point of sale.
    bool EsTouch(int ranura) const {
      return ranura >= 1 && ranura <= kRanuras && venta[static_cast<size_t>(ranura - 1)] == kDisposicionTouch;
    }
  };
  static Disposiciones CargarDisposiciones();

  // "Precios", "Entrada", "Compras", "Servicios", "Cuentas", "VelmoraWeb";
  // empty for any other task.
  static QString NombreTarea(qint32 tarea);
  // The record card a task opens (25, 77, 35, 63, 34); 0 for the
  // report-to-server task and any other number.
  static qint32 FichaTarea(qint32 tarea);
  // "F11 - Precios" for button 0, "F12 - ..." for button 1.
  static QString CaptionTarea(int boton, qint32 tarea);

  struct VentaReciente {
    QString codigo;
    QString total;  // formatted with the money mask given
    QString usuario;
    QString fecha;
    QString anulado;  // "Si" or empty
  };
  // The last ten sales made at points of sale of a company and branch,
  // newest first, whichever station saved them.
  static QString SQLVentasRecientes(const clsSQLSyntaxEngine& s, const QString& compania, const QString& sede);
  // Nothing when the query could not be run.
  static std::optional<std::vector<VentaReciente>> VentasRecientes(clsDB& db, const QString& compania,
                                                                   const QString& sede, const QString& mascara);

  // The arguments the program is started again with for a background job:
  // the switch, followed by "2" when its window is to be shown, then the
  // company code when there is one.
  static QStringList ArgumentosSegundoPlano(bool mostrarVentana, const QString& interruptor,
                                            const QString& compania);

  enum class ResultadoGaveta { Abierta, SinPermiso, NoAbrio };
  // The drawer opened by hand from the hub: only with the right (a
  // supervisor may authorise it); every opening asked is written to the
  // event log with who authorised it and whether the drawer answered.
  static ResultadoGaveta AbrirGavetaManual(const QString& usuario);
};
