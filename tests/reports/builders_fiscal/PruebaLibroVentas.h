#pragma once
// The sales book (38) and its fiscal summary (48) on the shared station
// fixture: a month of invoices, debit and credit notes of contributors and
// other customers, printed on two fiscal printers or on none, annulled or
// not, in two companies, with the scripted customer question, month dialog
// and fiscal printer filter. Each test runs the book through builder II (or
// the summary's branch directly) and reads the rows of the query it left.
#include <memory>

#include "../support_consultas/DisenoPrueba.h"
#include "../support_consultas/PruebaConsultas.h"
#include "builders/ConstructorDatosReporte2.h"
#include "componente/DisenoReporte.h"
#include "dialogs/FiltroImpresorasFiscales.h"
#include "engine/DialogoConfiguracionFiscal.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EleccionDisenoReporte.h"

namespace libro_ventas_prueba {

using namespace consultas_prueba;

// The fiscal printer filter as the tests script it.
struct GuionImpresoras {
  static inline bool aceptar = true;
  static inline bool sinImpresora = true;
  static inline bool filtrar = false;
  static inline QStringList marcadas;
  static inline bool notasAlFinal = false;
  // A text of the test's own in place of the filter's condition.
  static inline QString condicionAjena;
  static inline int mostrados = 0;
  static inline QDate desde, hasta;
  static void Limpiar() {
    aceptar = true;
    sinImpresora = true;
    filtrar = false;
    marcadas.clear();
    notasAlFinal = false;
    condicionAjena.clear();
    mostrados = 0;
    desde = hasta = QDate();
  }
};

class ImpresorasGuionadas : public DialogoConfiguracionFiscal {
 public:
  explicit ImpresorasGuionadas(enumSintaxisSQL dialecto) : s_(dialecto) {}
  bool PrepararForm(const QDate& desde, const QDate& hasta, bool) override {
    GuionImpresoras::desde = desde;
    GuionImpresoras::hasta = hasta;
    return true;
  }
  bool Mostrar() override {
    ++GuionImpresoras::mostrados;
    return GuionImpresoras::aceptar;
  }
  QString CondicionSQL() const override {
    if (!GuionImpresoras::condicionAjena.isEmpty()) return GuionImpresoras::condicionAjena;
    if (!GuionImpresoras::filtrar) return {};
    FiltroImpresorasFiscales f;
    f.sinImpresora = GuionImpresoras::sinImpresora;
    f.conImpresora = true;
    for (const QString& serial : GuionImpresoras::marcadas) f.impresoras << FiltroImpresorasFiscales::Impresora{serial};
    return f.CondicionSQL(s_);
  }
  bool NotasAlFinal() const override { return GuionImpresoras::notasAlFinal; }

 private:
  clsSQLSyntaxEngine s_;
};

class PruebaLibroVentas : public PruebaConsultas {
 protected:
  PruebaLibroVentas() : PruebaConsultas(QStringLiteral("libroventas")) {}

  void SetUp() override {
    PruebaConsultas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    GuionImpresoras::Limpiar();
    const enumSintaxisSQL dialecto = motor() == MotorPrueba::MariaDB ? esSQL_MySQL : esSQL_SQLite;
    DialogoConfiguracionFiscal::InstalarFabrica(
        [dialecto]() -> std::unique_ptr<DialogoConfiguracionFiscal> {
          return std::make_unique<ImpresorasGuionadas>(dialecto);
        });
    DisenosIntegrados::Registrar(EleccionDisenoReporte::DisenoFijo(48), [] {
      auto d = std::make_shared<DisenoReporte>();
      d->nombre = EleccionDisenoReporte::DisenoFijo(48);
      SeccionReporte detalle;
      detalle.nombre = QStringLiteral("Detail");
      detalle.tipo = TipoSeccion::Detail;
      d->secciones << detalle;
      return std::shared_ptr<const DisenoReporte>(d);
    });
    app.Compania_().RIF = QStringLiteral("J-000");
    app.Compania_().Direccion = QStringLiteral("CALLE 1");
    DatosLibro();
  }
  void RetirarPropios() override {
    DialogoConfiguracionFiscal::InstalarFabrica({});
    DisenosIntegrados::Quitar(EleccionDisenoReporte::DisenoFijo(48));
  }

  // A fiscal document of a sale: prefix, control number (with its prefix)
  // and printer as SQL (NULL or a literal); the book's month by default.
  struct DatosDocumento {
    int id;
    int venta;
    int tipo;
    int numero;
    const char* prefijo = "'A-'";
    const char* fecha = "2026-03-02 00:00:00";
    const char* serial = "NULL";
    const char* z = "NULL";
    const char* periodo = "2026-03-01 00:00:00";
    int tieneControl = 0;
    const char* control = "NULL";
    const char* prefijoControl = "NULL";
  };
  void Doc(const DatosDocumento& d) {
    sql(QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, PrefijoNumero, Dia, Fecha, "
                       "PeriodoLibro, SerialImpresoraFiscal, Z, TieneControl, NumeroControl, PrefijoNumeroControl, "
                       "NaturalezaTransaccionS) VALUES (%1, %2, %3, %4, %5, '%6', '%6', '%7', %8, %9, %10, %11, %12, "
                       "'01-Reg.')")
            .arg(d.id)
            .arg(d.venta)
            .arg(d.tipo)
            .arg(d.numero)
            .arg(QLatin1String(d.prefijo), QLatin1String(d.fecha), QLatin1String(d.periodo),
                 QLatin1String(d.serial), QLatin1String(d.z))
            .arg(d.tieneControl)
            .arg(QLatin1String(d.control), QLatin1String(d.prefijoControl)));
  }
  void Impuesto(int venta, const char* id, const char* base, const char* imp, const char* exento,
                const char* alicuota, const char* retencion = "0") {
    sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, Exento, Alicuota, "
                       "MontoRetencion) VALUES (%1, '%2', %3, %4, %5, %6, %7)")
            .arg(QString::number(venta), QLatin1String(id), QLatin1String(base), QLatin1String(imp),
                 QLatin1String(exento), QLatin1String(alicuota), QLatin1String(retencion)));
  }
  void Afecta(int venta, int afectada) {
    sql(QStringLiteral("UPDATE Ventas SET idVentaAfectada = %1 WHERE idVenta = %2").arg(afectada).arg(venta));
  }

  void DatosLibro() {
    Cliente(QStringLiteral("C1"), 1);
    Cliente(QStringLiteral("C2"), 0);
    sql("UPDATE Clientes SET RIF = 'J-1' WHERE idCliente = 'C1'");
    sql("UPDATE Clientes SET RIF = 'V-2' WHERE idCliente = 'C2'");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase) VALUES ('LVG', 'G', 0.16, 'GENERAL'), "
        "('LVE', 'E', 0, 'EXENTO')");
    OtraCompania();
    Venta({.id = 1, .cliente = "C1"});
    Venta({.id = 2, .cliente = "C2"});
    Venta({.id = 3, .cliente = "C2"});
    Venta({.id = 4, .cliente = "C1", .anulada = true});
    Venta({.id = 5, .cliente = "C1", .anulada = true});
    Afecta(5, 5);
    Venta({.id = 6, .cliente = "C2"});
    Afecta(6, 2);
    Venta({.id = 7, .compania = "OTRA", .cliente = "C1"});
    Venta({.id = 8, .cliente = "C1"});
    Venta({.id = 9, .cliente = "C2", .realizada = false});
    Venta({.id = 10, .cliente = "C2", .realizada = false, .adelantado = true});
    // Collected at no rate: the sale has no tax rows, only its amounts.
    sql("UPDATE Ventas SET SubTotal = 30, Neto = 30, GranTotal = 30 WHERE idVenta = 10");
    Venta({.id = 11, .cliente = "C2", .anulada = true});
    Afecta(11, 11);
    Impuesto(1, "LVG", "100", "16", "0", "0.16");
    Impuesto(1, "LVE", "0", "0", "20", "0");
    Impuesto(2, "LVG", "50", "8", "0", "0.16", "2");
    Impuesto(3, "LVG", "10", "1.6", "0", "0.16");
    Impuesto(4, "LVG", "40", "6.4", "0", "0.16");
    Impuesto(5, "LVG", "5", "0.8", "0", "0.16");
    Impuesto(6, "LVG", "3", "0.48", "0", "0.16");
    Impuesto(7, "LVG", "200", "32", "0", "0.16");
    Impuesto(8, "LVG", "7", "1.12", "0", "0.16");
    Impuesto(9, "LVG", "9", "1.44", "0", "0.16");
    Impuesto(11, "LVG", "2", "0.32", "0", "0.16");
    Doc({.id = 1, .venta = 1, .tipo = 0, .numero = 10, .serial = "'Z1'", .z = "5"});
    Doc({.id = 2, .venta = 2, .tipo = 0, .numero = 11, .serial = "'Z1'", .z = "5"});
    // Without a prefix, with a control number, on no printer.
    Doc({.id = 3, .venta = 3, .tipo = 0, .numero = 12, .prefijo = "NULL", .fecha = "2026-03-03 00:00:00",
         .tieneControl = 1, .control = "7", .prefijoControl = "'C-'"});
    // Annulled before any fiscal printer issued it.
    Doc({.id = 4, .venta = 4, .tipo = 0, .numero = 13, .fecha = "2026-03-04 00:00:00"});
    // Annulled after printing: the invoice keeps its amounts, its credit
    // note reverses them.
    Doc({.id = 5, .venta = 5, .tipo = 0, .numero = 14, .fecha = "2026-03-05 00:00:00", .serial = "'Z1'", .z = "6"});
    Doc({.id = 6, .venta = 5, .tipo = 6, .numero = 3, .prefijo = "'N-'", .fecha = "2026-03-05 00:00:00",
         .serial = "'Z1'", .z = "6"});
    // A debit note on sale 2.
    Doc({.id = 7, .venta = 6, .tipo = 5, .numero = 1, .prefijo = "'D-'", .fecha = "2026-03-06 00:00:00",
         .serial = "'Z1'", .z = "6"});
    Doc({.id = 8, .venta = 7, .tipo = 0, .numero = 1, .fecha = "2026-03-04 00:00:00", .serial = "'Z9'", .z = "1"});
    // In April's book.
    Doc({.id = 9, .venta = 8, .tipo = 0, .numero = 15, .fecha = "2026-03-31 00:00:00", .serial = "'Z1'", .z = "7",
         .periodo = "2026-04-01 00:00:00"});
    Doc({.id = 10, .venta = 9, .tipo = 0, .numero = 16, .fecha = "2026-03-06 00:00:00"});
    // An advance collection without tax rows: one line with the sale's own
    // amounts.
    Doc({.id = 11, .venta = 10, .tipo = 0, .numero = 17, .fecha = "2026-03-07 00:00:00", .serial = "'Z2'", .z = "1"});
    // A delivery note is no fiscal document.
    Doc({.id = 12, .venta = 1, .tipo = 1, .numero = 1});
    // Sale 2 was issued a second invoice, in another month: the debit note
    // still shows the first one, once.
    Doc({.id = 13, .venta = 2, .tipo = 0, .numero = 18, .fecha = "2026-04-02 00:00:00", .serial = "'Z1'", .z = "8",
         .periodo = "2026-04-01 00:00:00"});
    // A non-contributor's annulled sale and its credit note.
    Doc({.id = 14, .venta = 11, .tipo = 0, .numero = 19, .fecha = "2026-03-09 00:00:00", .serial = "'Z2'", .z = "1"});
    Doc({.id = 15, .venta = 11, .tipo = 6, .numero = 4, .prefijo = "'N-'", .fecha = "2026-03-09 00:00:00",
         .serial = "'Z2'", .z = "1"});
  }

  // The book's design with its summary control hidden.
  static std::unique_ptr<ReporteGrafico> Libro() {
    auto d = DisenoPrueba({{"Detail", TipoSeccion::Detail, nullptr, {"cpoDOCUMENTO"}},
                           {"ReportFooter", TipoSeccion::ReportFooter, nullptr, {"fldDomicilioFiscalCompania", "SR1"}}});
    d->FijarVisible(QStringLiteral("SR1"), false);
    return d;
  }

  // A run of the book answering the customer question with `clientes`.
  std::unique_ptr<ContextoCorridaReporte> Corrida(qint32 clientes, qint32 modo = 0, bool sinAlcance = false) {
    OpcionesGuionadas::respuestas = {clientes};
    return Contexto(38, modo, sinAlcance);
  }

  ConstructorDatosReporte2 marco;
};

}  // namespace libro_ventas_prueba
