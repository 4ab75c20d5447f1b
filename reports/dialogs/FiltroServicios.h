#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class clsSQLSyntaxEngine;

// The services filter of the service reports: what the dialog's combos hold,
// the condition it joins into the report's WHERE clause and the text that
// describes it. The condition is written for a query with the order as O,
// its service lines as D and their staff as P.
class FiltroServicios {
 public:
  // Combo indexes.
  enum Indice {
    kItem = 0, kServidor = 1, kRol = 2, kDepartamento = 3, kClase = 4,
    kInsumosPendientes = 5, kFinanciamiento = 6, kCuotasFacturadas = 7, kCuotasAbonadas = 8, kDesdeVenta = 9,
    kAbierta = 10, kCerrada = 11, kOrdenFacturada = 12, kComisiones = 13, kCuotas = 14,
    kNumeroCombos = 15
  };
  // Positions of kCuotas.
  enum Cuotas { kTodasCuotas = 0, kAbonadasRecibo = 1, kFacturadas = 2, kSinAbonarNiFacturar = 3 };

  // What the user chose: list positions (0 is "(Todos)" or "Todos") and,
  // for the code lists 0 to 4, the chosen code.
  struct Seleccion {
    int posicion[kNumeroCombos] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    QString codigo[5];
    // The date option "Fecha de las ventas o recibos" (else the order's).
    bool fechaVentasRecibos = true;
    bool elegido(int i) const { return posicion[i] >= 1; }
  };

  // The caller's columns. Each must be one of the named columns its place
  // admits (ColumnasPermitidas); any other falls back to the default.
  struct Columnas {
    QString cuotaIdVenta = QStringLiteral("OC.idVenta");
    QString cuotaIdMovimientoCuenta = QStringLiteral("OC.idMovimientoCuenta");
    QString pagoComision = QStringLiteral("P.idPagoComision");
    QString fechaOrden = QStringLiteral("O.FechaCreacion");
    QString fechaCuotaVenta = QStringLiteral("V2.FechaValidacion");
    QString fechaCuotaRecibo = QStringLiteral("MC.Fecha");
  };
  enum class Lugar { CuotaIdVenta, CuotaIdMovimientoCuenta, PagoComision, FechaOrden, FechaCuotaVenta, FechaCuotaRecibo };
  static QStringList ColumnasPermitidas(Lugar lugar);
  // The column when the place admits it, else the place's default.
  static QString Columna(Lugar lugar, const QString& pedida);
  // Every column checked against its place.
  static Columnas Validadas(const Columnas& pedidas);

  struct Contexto {
    QDate desde;
    QDate hasta;
    bool subSelect = false;
    bool forzarFechaOrden = false;
    Columnas columnas;
  };

  // The condition, never empty since the period is always in it; baseFecha
  // receives which date the period was applied to.
  static QString Condicion(const clsSQLSyntaxEngine& sql, const Seleccion& s, const Contexto& c,
                           QString* baseFecha = nullptr);
  // The date basis, a line break and the chosen filters.
  static QString Descriptor(const clsSQLSyntaxEngine& sql, const Seleccion& s, const Contexto& c);

  // What a preset does to the dialog.
  struct EfectoPreset {
    bool forzarFechaOrden = false;
    QList<int> deshabilitados;
    bool opcionesFechaDeshabilitadas = false;
  };
  // Applies the preset (trimmed, any case) to the selection.
  static EfectoPreset AplicarPreset(const QString& preset, Seleccion& s);

  // The lists of the code combos, in the dialect given.
  static QString ConsultaLista(const clsSQLSyntaxEngine& sql, int indice);
  // The fixed choices of combos 5 to 14.
  static QStringList Opciones(int indice);
  static QString Etiqueta(int indice);
};
