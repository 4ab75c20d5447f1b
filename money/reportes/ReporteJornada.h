#pragma once
#include <QString>
#include <QtGlobal>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;
class clsTextoPlanoLongitudFija;
class IImpresoraNoFiscalCaja;
class IServicioReportes;
class IVistaTextoCaja;

// The shift report: one closed shift of a register, or the register's
// current state, summed section by section (openings, sales, other income,
// purchases, other expenses, the totals to be squared, the withdrawals of
// funds and the reconciliation by payment form) as fixed-width text. It goes
// to the fiscal printer when that prints the register's cash operations,
// otherwise to the report service's closing report. Every sum is made by the
// database over the shift's movements of the session's company and branch,
// annulled movements left out. Only reads; never call it with a
// transaction open.
class ReporteJornada {
 public:
  static constexpr qint32 kReporteCierre = 113;  // "Caja - Cierre de Caja"
  // Its mere presence in Valores lets the report leave the expenses out and
  // adds the sales less expenses line.
  static inline const QString kVariableSinGastos = QStringLiteral("IDEX2");
  static inline const QString kOperacionCompra = QStringLiteral("COMPRA");

  struct Opciones {
    // 0: the current state of the register; above 0: that closed shift.
    qint32 idJornada = 0;
    bool Reimpresion = false;
    bool IncluirGastos = true;
    // The register as the window names it, for the current state's heading.
    QString NombreCaja;
  };

  ReporteJornada(clsDB& db, SesionCaja sesion);

  // Fills the text at the width already given to it. False, with nothing
  // meant to be printed, when the shift is not there or a query failed.
  bool Componer(const QString& idCaja, const Opciones& o, clsTextoPlanoLongitudFija& t);
  // Where the report went.
  enum class Destino {
    Fiscal,
    Reportes,
    // Neither the fiscal printer nor the report service: on screen.
    Pantalla,
    // Nowhere to print nor to show it (the caller tells the user).
    SinDestino,
    // The shift is not there, a query failed or the output refused it.
    Fallido,
  };
  // Composes and prints: through the fiscal printer when it is enabled, at
  // its width; otherwise as the closing report at `anchoTexto`; and where no
  // report service is installed, on screen through `vista` (the installed
  // preview when none is given).
  Destino Emitir(const QString& idCaja, const Opciones& o, int anchoTexto, IImpresoraNoFiscalCaja* fiscal = nullptr,
                 IServicioReportes* servicio = nullptr, IVistaTextoCaja* vista = nullptr);
  // The same, true when the report was printed or shown.
  bool Imprimir(const QString& idCaja, const Opciones& o, int anchoTexto, IImpresoraNoFiscalCaja* fiscal = nullptr,
                IServicioReportes* servicio = nullptr, IVistaTextoCaja* vista = nullptr);

  static QString Titulo(const Opciones& o);
  // The server's date and time for the current state and for reprints;
  // empty for the first printing of a closed shift.
  QString Subtitulo(const Opciones& o) const;
  // Whether the variable that allows reports without expenses exists.
  static bool SinGastosPermitido(clsDB& db);
  // Each word's first letter upper case, the rest lower case.
  static QString EnNombrePropio(const QString& texto);

 private:
  struct Filtro {
    QString sql;  // " AND ..." over MovimientoCaja M
    QVariantList valores;
  };
  bool filtro(const QString& idCaja, qint32 idJornada, Filtro& f);
  // One section; false when its query failed. `suma` comes back with its
  // sum, which is also added to `total`.
  // What the shift's ordinary sections took in and handed out, each group
  // by its own sign, as the register window and the shift row count them.
  struct Movido {
    Monto ingresos;
    Monto egresos;
  };
  bool seccion(clsTextoPlanoLongitudFija& t, const Filtro& f, const QString& titulo, const QString& etiqueta,
               const QString& condicion, Monto& suma, Monto& total, Movido* movido = nullptr);
  bool conciliacion(clsTextoPlanoLongitudFija& t, const Filtro& f);

  clsDB& db_;
  SesionCaja sesion_;
};
