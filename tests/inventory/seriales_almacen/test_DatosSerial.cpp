// What belongs to a serial rather than to a movement, on each engine: the
// alternates a goods entry brings, the values of its data form, and how a
// later store of the serial keeps what an earlier one wrote.
#include <gtest/gtest.h>

#include "PruebaAlmacenSeriales.h"

namespace {

class DatosSerial : public PruebaAlmacenSeriales {
 protected:
  // A line of S with one serial and what the window gave it.
  Documento documentoCon(qint32 origen, const char* serial, const std::function<void(typeRenglonSeriales&)>& datos) {
    Documento d = documento(origen);
    linea(d, 1, "S", 1, "PRINCIPAL", {QString::fromLatin1(serial)});
    d.ventana->usuario = [datos](VentanaGuionada& v) {
      datos(v.lineas[0]);
      return true;
    };
    EXPECT_TRUE(d->MostrarFormSeriales(false));
    return d;
  }
  static std::function<void(typeRenglonSeriales&)> alternos(const QStringList& a) {
    return [a](typeRenglonSeriales& r) {
      r.Slot(1).NumeroAlternos = static_cast<qint32>(a.size());
      r.Slot(1).Alternos = a;
    };
  }
  static std::function<void(typeRenglonSeriales&)> valores(const char* mascara, qint32 numero, const QStringList& v) {
    return [=](typeRenglonSeriales& r) {
      r.idMascara = QString::fromLatin1(mascara);
      r.NumeroValores = numero;
      r.Slot(1).Valores = v;
    };
  }
  QStringList info() {
    return filas(QStringLiteral("SELECT Serial, Formato, T01, V01, T05, V05, NumeroAlternos, Alterno01, Alterno02, "
                                "Alterno03 FROM InfoSeriales ORDER BY Serial"));
  }
};

TEST_P(DatosSerial, SoloLaEntradaGuardaAlternosYElFormularioNoLosBorra) {
  Documento entrada = documentoCon(DocumentoSerial::kEntrada, "SN1", alternos({"IMEI-A", "IMEI-B"}));
  ASSERT_GT(guardar(entrada, 1, "S", 1, "PRINCIPAL", true), 0) << entrada->Motivo().toStdString();
  EXPECT_EQ(info(), QStringList({"SN1|0|~|~|~|~|2|IMEI-A|IMEI-B|~"}));

  // A sale with alternates in memory writes none; its data form keeps them.
  mascara("M", 1);
  Documento venta = documentoCon(DocumentoSerial::kVenta, "SN1", [](typeRenglonSeriales& r) {
    alternos({"OTRO"})(r);
    valores("M", 1, {"Azul"})(r);
  });
  ASSERT_GT(guardar(venta, 1, "S", 1, "PRINCIPAL", true, 2), 0) << venta->Motivo().toStdString();
  EXPECT_EQ(info(), QStringList({"SN1|1|Campo 1|Azul|~|~|2|IMEI-A|IMEI-B|~"}));

  // A later entry with fewer alternates leaves none of the old ones behind.
  Documento otra = documentoCon(DocumentoSerial::kEntrada, "SN1", alternos({"IMEI-C"}));
  ASSERT_GT(guardar(otra, 1, "S", 1, "PRINCIPAL", true), 0) << otra->Motivo().toStdString();
  EXPECT_EQ(info(), QStringList({"SN1|1|Campo 1|Azul|~|~|1|IMEI-C|~|~"}));
}

TEST_P(DatosSerial, ElFormularioGuardaCincoCamposYRechazaLoQueNoCuadra) {
  mascara("SIETE", 7);
  mascara("CUATRO", 4);
  const struct {
    const char* caso;
    const char* mascara;
    qint32 numero;
    QStringList valores;
    bool guarda;
    QStringList info;
  } casos[] = {
      {"seven fields and values: five kept", "SIETE", 7, {"1", "2", "3", "4", "5", "6", "7"}, true,
       {"SN1|1|Campo 1|1|Campo 5|5|0|~|~|~"}},
      {"a long value is cut to fifty", "CUATRO", 4, {QString(60, QLatin1Char('x')), "b", "c", "d"}, true,
       {"SN1|1|Campo 1|" + QString(50, QLatin1Char('x')) + "|~|~|0|~|~|~"}},
      {"four fields and three values", "CUATRO", 3, {"1", "2", "3"}, false, {}},
      {"a mask that does not exist", "NINGUNA", 2, {"1", "2"}, false, {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    sql(QStringLiteral("DELETE FROM InfoSeriales"));
    Documento d = documentoCon(DocumentoSerial::kVenta, "SN1", valores(caso.mascara, caso.numero, caso.valores));
    EXPECT_EQ(guardar(d, 1, "S", 1, "PRINCIPAL", false, 2) > 0, caso.guarda) << d->Motivo().toStdString();
    EXPECT_EQ(info(), caso.info);
  }
}

TEST_P(DatosSerial, SinLaTablaDeMascarasElFormularioNoSeDaPorGuardado) {
  // A database from before the service catalogue kept its masks.
  sql(QStringLiteral("DROP TABLE MascarasServiciosCampos"));
  Documento d = documentoCon(DocumentoSerial::kVenta, "SN1", valores("M", 1, {"Azul"}));
  EXPECT_EQ(guardar(d, 1, "S", 1, "PRINCIPAL", false, 2), 0);
  EXPECT_EQ(contar(QStringLiteral("MovimientoInventario_Seriales_A")), 0);
  EXPECT_TRUE(info().isEmpty());
}

TEST_P(DatosSerial, MasAlternosDeLosQueCabenNoSeGuardanAMedias) {
  QStringList diez;
  for (int i = 1; i <= 10; ++i) diez << QStringLiteral("ALT%1").arg(i);
  Documento d = documentoCon(DocumentoSerial::kEntrada, "SN1", alternos(diez));
  EXPECT_EQ(guardar(d, 1, "S", 1, "PRINCIPAL", true), 0);
  EXPECT_EQ(d->Motivo(), QStringLiteral("El serial SN1 tiene más de 9 seriales alternos."));
  EXPECT_TRUE(info().isEmpty());
}

VELMORA_EN_CADA_MOTOR(DatosSerial);

}  // namespace
