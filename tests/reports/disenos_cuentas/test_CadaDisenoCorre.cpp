// Every design of the group lays out on records that carry exactly the
// columns it binds (a figure column as an amount, a date column as a date),
// on each engine: its pages come out, every bound field shows its record's
// value, and its captions are the ones the run set.
#include <gtest/gtest.h>

#include <QHash>
#include <QSqlQuery>

#include "DisenosCuentasDePrueba.h"
#include "PruebaServiciosDB.h"
#include "componente/DisenoReporte.h"

using namespace disenos_cuentas;

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

const char* const kDisenos[] = {
    "arpt1ComprobanteCaja",         "arpt1EstadoDeCuenta1",          "artp1CuentasPlanificacionCobranzas",
    "arpt1EstadoDeCuenta1R",        "arpt1PagosCuenta",              "arpt1SUBPagosCuenta",
    "arpt1ListadoCompras",          "arpt1SubMovimientosBancarios",  "arpt1ComprobantePago",
    "arpt1SUBCuentasPago",          "arpt1SUBCuentasPagosCaja",      "arpt1BancosEstadoDeCuenta",
    "arpt1BancosComprobanteCheque", "arpt1BancosComprobanteChequeRetenciones",
    "arpt1SUBCuentasPagoAdelantosUsados", "arpt1SUBCuentasPagosRetenciones", "arpt1CajaResumenJornada",
};

enum class Clase { Texto, Cifra, Fecha };
Clase claseDe(const QString& formato) {
  if (formato.contains(QLatin1Char('0')) || formato.contains(QLatin1Char('#'))) return Clase::Cifra;
  if (!formato.isEmpty()) return Clase::Fecha;
  return Clase::Texto;
}

class CadaDisenoCorre : public PruebaServiciosDB {};

TEST_P(CadaDisenoCorre, SobreRegistrosConSusColumnas) {
  int tabla = 0;
  for (const char* nombre : kDisenos) {
    SCOPED_TRACE(nombre);
    auto r = cargar(U(nombre));
    ASSERT_TRUE(r);
    // The bound columns, each with the kind its format shows.
    QMap<QString, Clase> columnas;
    for (const SeccionReporte& s : r->Diseno().secciones)
      for (const ControlReporte& c : s.controles)
        if (c.tipo == TipoControl::TextBox && !c.campo.isEmpty() && c.resumen.funcion == FuncionResumen::Ninguna &&
            !columnas.contains(c.campo))
          columnas.insert(c.campo, claseDe(c.formato));
    ASSERT_FALSE(columnas.isEmpty());
    const QString t = QStringLiteral("Fijas%1").arg(++tabla);
    QStringList definicion, valores;
    for (auto it = columnas.cbegin(); it != columnas.cend(); ++it) {
      switch (it.value()) {
        case Clase::Cifra:
          definicion << it.key() + U(" DECIMAL(19,4)");
          valores << U("1234.5");
          break;
        case Clase::Fecha:
          definicion << it.key() + U(" DATETIME");
          valores << U("'2024-03-05 10:30:00'");
          break;
        case Clase::Texto:
          definicion << it.key() + U(" VARCHAR(60)");
          valores << U("'") + it.key().toUpper() + U("'");
          break;
      }
    }
    ejecutar(U("CREATE TABLE ") + t + U(" (") + definicion.join(U(", ")) + U(")"));
    for (int i = 0; i < 2; ++i) ejecutar(U("INSERT INTO ") + t + U(" VALUES (") + valores.join(U(", ")) + U(")"));
    r->FijarTexto(U("lblTitulo"), U("TITULO DE PRUEBA"));
    r->FijarConexion(&dbv);
    r->FijarOrigen(U("SELECT * FROM ") + t);
    ASSERT_TRUE(correr(*r));
    const DocumentoReporte& d = r->Documento();
    EXPECT_GE(d.paginas.size(), 1);
    if (r->ExisteControl(U("lblTitulo"))) {
      EXPECT_TRUE(textos(d, U("lblTitulo")).contains(U("TITULO DE PRUEBA")));
    }
    // Each visible bound field printed its record's value at least once.
    for (const SeccionReporte& s : r->Diseno().secciones)
      for (const ControlReporte& c : s.controles) {
        if (c.tipo != TipoControl::TextBox || c.campo.isEmpty() || c.resumen.funcion != FuncionResumen::Ninguna ||
            !c.visible)
          continue;
        const QStringList vistos = textos(d, c.nombre);
        ASSERT_FALSE(vistos.isEmpty()) << c.nombre.toStdString();
        // What 1234.5 and 5 March 2024 10:30 read as in each format of the group.
        static const QHash<QString, QString> esperados = {
            {U(""), QString()},
            {U("#,##0.00"), U("1.234,50")},
            {U("000000"), U("001234")},  // half to even
            {U("0.00%"), U("123450,00%")},  // no grouping in the picture
            {U("dd-mmm-yy"), U("05-mar-24")},
            {U("d-mmm-yy"), U("5-mar-24")},
            {U("dd-mmm-yyyy"), U("05-mar-2024")},
            {U("d-mmm-yyyy"), U("5-mar-2024")},
            {U("dd-MMM hh:mm"), U("05-mar 10:30")},
        };
        ASSERT_TRUE(esperados.contains(c.formato)) << c.formato.toStdString();
        const QString esperado = c.formato.isEmpty() ? c.campo.toUpper() : esperados.value(c.formato);
        EXPECT_EQ(vistos.first(), esperado) << c.nombre.toStdString();
      }
  }
}

VELMORA_EN_CADA_MOTOR(CadaDisenoCorre);

}  // namespace
