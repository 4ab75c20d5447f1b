#pragma once
// The sales and stock movement branches, each test on a run context of its
// own. The shared report query fixture (support_consultas) makes the
// database, the station, the scripted dialogs and prompts, and the rows
// these tests share; the sales with their totals and the stock movement
// lines are these tests' own.
#include <QString>
#include <QStringList>

#include <functional>

#include "../support_consultas/DisenoPrueba.h"
#include "../support_consultas/PruebaConsultas.h"

namespace ventas_prueba {

// The shared pieces under the names these tests use.
using namespace consultas_prueba;
using OpcionesVentas = consultas_prueba::OpcionesGuionadas;
using AplicacionVentas = consultas_prueba::AplicacionConsultas;

class PruebaVentas : public consultas_prueba::PruebaConsultas {
 protected:
  PruebaVentas() : PruebaConsultas(QStringLiteral("ventas")) {}

  using PruebaConsultas::Venta;
  // A sale with its totals; the day of validation is the date's midnight.
  struct VentaTotales {
    int id;
    const char* compania = "DEF";
    const char* cliente = "DEF";
    const char* realizadoPor = "ANA";
    const char* fecha = "2026-03-02 10:00:00";
    const char* subTotal = "100";
    const char* descuentos = "0";
    const char* otroDescuento = "0";
    const char* impuestos = "16";
    const char* granTotal = "116";
    const char* costo = "60";
    bool realizada = true;
    bool anulada = false;
  };
  void Venta(const VentaTotales& v) {
    const QString fecha = QLatin1String(v.fecha);
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, idUsuario, RealizadoPor, "
                       "VentaRealizada, Anulado, FechaCreacion, FechaValidacion, DiaValidacion, SubTotal, Descuentos, "
                       "OtroDescuento, Impuestos, GranTotal, CostoActual) VALUES (%1, '%2', '%2', '%3', 'DEF', '%4', "
                       "%5, %6, '%7', '%7', '%8 00:00:00', %9, %10, %11, %12, %13, %14)")
            .arg(QString::number(v.id), QLatin1String(v.compania), QLatin1String(v.cliente),
                 QLatin1String(v.realizadoPor), QLatin1String(v.realizada ? "1" : "0"),
                 QLatin1String(v.anulada ? "1" : "0"), fecha, fecha.left(10), QLatin1String(v.subTotal))
            .arg(QLatin1String(v.descuentos), QLatin1String(v.otroDescuento), QLatin1String(v.impuestos),
                 QLatin1String(v.granTotal), QLatin1String(v.costo)));
  }

  // A stock movement line; a sale's line unless told otherwise. mas: more
  // columns and their values, SQL ("idTraslado, DiferenciaAjuste", "7, 3").
  struct Linea {
    int id;
    int venta = 0;  // 0: none
    const char* item = "A1";
    const char* cant = "1";
    const char* pu = "0";
    const char* pt = "0";
    const char* du = "0";
    const char* dt = "0";
    const char* cu = "0";
    const char* ct = "0";
    const char* capu = "0";
    const char* capt = "0";
    const char* impuesto = "0";
    bool manual = false;
    bool personal = false;
    bool anulado = false;
    bool quitado = false;
    const char* deposito = "DEF";
    int tipo = 2;
    const char* fecha = "2026-03-02 10:00:00";
    const char* compania = "DEF";
    bool valido = true;
    const char* masColumnas = "";
    const char* masValores = "";
  };
  void Renglon(const Linea& l) {
    const QString mas = QLatin1String(l.masColumnas);
    const auto texto = [](const char* t) { return t ? QStringLiteral("'") + QLatin1String(t) + u'\'' : QStringLiteral("NULL"); };
    const auto bit = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    QStringList valores{QString::number(l.id), texto(l.compania), texto(l.compania), texto("DEF"),
                        QString::number(l.tipo), texto(l.fecha),
                        l.venta ? QString::number(l.venta) : QStringLiteral("NULL"), texto(l.item),
                        QLatin1String(l.cant), QLatin1String(l.pu), QLatin1String(l.pt), QLatin1String(l.du),
                        QLatin1String(l.dt), QLatin1String(l.cu), QLatin1String(l.ct), QLatin1String(l.capu),
                        QLatin1String(l.capt), QLatin1String(l.impuesto), bit(l.manual), bit(l.personal),
                        bit(l.anulado), bit(l.quitado), bit(l.valido), texto(l.deposito)};
    if (!mas.isEmpty()) valores << QLatin1String(l.masValores);
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idCompania, idSedeCompania, Inv, "
                       "Tipo, Fecha, idVenta, idItem, Cant, PrecioUnitario, PrecioTotalNeto, DescuentoUnitario, "
                       "DescuentoTotalNeto, CostoUnitario, CostoTotalNeto, CostoCAPUnitario, CostoCAPNeto, Impuesto, "
                       "PrecioModificadoManual, TieneDescripcionPersonal, Anulado, Quitado, Valido, idDeposito") +
        (mas.isEmpty() ? QString() : QStringLiteral(", ") + mas) + QStringLiteral(") VALUES (") +
        valores.join(QStringLiteral(", ")) + QStringLiteral(")"));
  }
  // A size-pattern row of a line: kind 1 the sold cells.
  void Patron(int movimiento, int tipo, const char* descripcion) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad, "
                       "Descripcion) VALUES (%1, %2, '%3')")
            .arg(movimiento)
            .arg(tipo)
            .arg(QLatin1String(descripcion)));
  }
};

}  // namespace ventas_prueba
