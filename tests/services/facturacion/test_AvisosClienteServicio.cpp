// The customer's text notices of an order, on each engine: which stored
// phones give a notice and which give none, one notice per opening about
// one service line, every notice completed when the order is closed with
// the count in its event; and the customer's contact the window shows.
#include "../ordenes/PruebaOrdenesServicio.h"
#include "opciones/AvisosSMSServicios.h"
#include "ordenes/ContactoClienteServicio.h"

namespace {

class AvisosClienteServicio : public PruebaOrdenesServicio {
 protected:
  void SetUp() override {
    PruebaOrdenesServicio::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A message service reads the queue.
    ASSERT_TRUE(AvisosSMSServicios::Activar(db_, true));
  }
  void reiniciar() {
    sql(QStringLiteral("UPDATE OrdenServicios SET Abierto = 0, Cerrado = 0, PuedeReAbrir = 1, Referencia = 'REF-9' WHERE idOrden = %1")
            .arg(idOrden_));
    sql("DELETE FROM ServiciosAvisosSMS");
    sql("DELETE FROM OrdenServiciosEventos");
  }
  basServicios::Resultado marcar(qint32 marca, bool valor) {
    auto v = ventana(estacion_);
    basServicios s = operaciones(estacion_);
    return s.MarcarServicio(marca, valor, *v);
  }
  QStringList avisos() {
    return filas(QStringLiteral("SELECT A.idServicio, D.Tipo, A.Aux01String, A.NumeroTelefono, A.Listo FROM "
                                "ServiciosAvisosSMS A INNER JOIN OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = "
                                "A.idServicioDetalle ORDER BY A.idAviso"));
  }
};

TEST_P(AvisosClienteServicio, LosTelefonosQueDanAvisoYLosQueNo) {
  const QString fila = QStringLiteral("%1|0|REF-9|04141234567|0").arg(idOrden_);
  const struct {
    const char* caso;
    const char* telefonos;  // null: NULL
    const char* referencia;  // null: NULL
    bool conServicio;
    bool avisa;
  } casos[] = {
      {"dashes and dots", "0414-123.45.67", "REF-9", true, true},
      {"blanks around", "  04141234567 ", "REF-9", true, true},
      {"ten digits", "0414-123456", "REF-9", true, false},
      {"twelve digits", "041412345678", "REF-9", true, false},
      {"two numbers", "0414-1234567, 0212-5551234", "REF-9", true, false},
      {"a letter", "0414123456x", "REF-9", true, false},
      {"blanks inside", "0414 1234567", "REF-9", true, false},
      {"no phone", nullptr, "REF-9", true, false},
      {"no reference", "04141234567", nullptr, true, false},
      {"only a supply for sale", "04141234567", "REF-9", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    reiniciar();
    sql(QStringLiteral("UPDATE Clientes SET Telefonos = %1 WHERE idCliente = 'CLI1'")
            .arg(c.telefonos ? QStringLiteral("'%1'").arg(QLatin1String(c.telefonos)) : QStringLiteral("NULL")));
    if (!c.referencia) sql(QStringLiteral("UPDATE OrdenServicios SET Referencia = NULL WHERE idOrden = %1").arg(idOrden_));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalle SET Tipo = %1 WHERE idOrden = %2 AND idItem = 'REPARA'")
            .arg(c.conServicio ? 0 : 2)
            .arg(idOrden_));
    ASSERT_EQ(marcar(basServicios::kMarcaAbierto, true), basServicios::Resultado::Hecho);
    EXPECT_EQ(avisos(), c.avisa ? QStringList{fila} : QStringList{});
  }
}

// Two service lines give one notice; opening again queues another; closing
// completes them all, the old ones too, and says how many in the event;
// clearing a mark leaves them alone.
TEST_P(AvisosClienteServicio, UnAvisoPorAperturaYTodosListosAlCerrar) {
  reiniciar();
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem) VALUES (%1, 0, 'REPARA')").arg(idOrden_));
  ASSERT_EQ(marcar(basServicios::kMarcaAbierto, true), basServicios::Resultado::Hecho);
  EXPECT_EQ(cuantas(QStringLiteral("ServiciosAvisosSMS")), 1);
  ASSERT_EQ(marcar(basServicios::kMarcaAbierto, false), basServicios::Resultado::Hecho);
  EXPECT_EQ(cuantas(QStringLiteral("ServiciosAvisosSMS")), 1);
  ASSERT_EQ(marcar(basServicios::kMarcaAbierto, true), basServicios::Resultado::Hecho);
  ASSERT_EQ(marcar(basServicios::kMarcaCerrado, true), basServicios::Resultado::Hecho);
  EXPECT_EQ(filas(QStringLiteral("SELECT Listo FROM ServiciosAvisosSMS ORDER BY idAviso")),
            (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
  EXPECT_EQ(filas(QStringLiteral("SELECT Tipo, Descripcion FROM OrdenServiciosEventos WHERE Tipo = 0")),
            QStringList{QStringLiteral("0|Mensajes SMS enviados Listo: 2")});
  ASSERT_EQ(marcar(basServicios::kMarcaCerrado, false), basServicios::Resultado::Hecho);
  EXPECT_EQ(cuantas(QStringLiteral("ServiciosAvisosSMS WHERE Listo = 1")), 2);
}

// Without a message service set up nothing is queued and closing tells of
// no message sent; the notices queued before stay as they were.
TEST_P(AvisosClienteServicio, SinServicioDeMensajesNoHayAvisosNiEvento) {
  reiniciar();
  sql(QStringLiteral("INSERT INTO ServiciosAvisosSMS (idServicio, NumeroTelefono) VALUES (%1, '04140000000')")
          .arg(idOrden_));
  ASSERT_TRUE(AvisosSMSServicios::Activar(db_, false));
  EXPECT_FALSE(AvisosSMSServicios::Activos(estacion_));
  ASSERT_EQ(marcar(basServicios::kMarcaAbierto, true), basServicios::Resultado::Hecho);
  ASSERT_EQ(marcar(basServicios::kMarcaCerrado, true), basServicios::Resultado::Hecho);
  EXPECT_EQ(filas(QStringLiteral("SELECT NumeroTelefono, Listo FROM ServiciosAvisosSMS")),
            QStringList{QStringLiteral("04140000000|0")});
  EXPECT_EQ(cuantas(QStringLiteral("OrdenServiciosEventos WHERE Tipo = 0")), 0);
  EXPECT_EQ(filas(QStringLiteral("SELECT Tipo FROM OrdenServiciosEventos ORDER BY idOrdenServiciosEventos")),
            (QStringList{QStringLiteral("11"), QStringLiteral("12")}));
  // A database that never had the switch has no service either.
  sql("DELETE FROM Valores WHERE idVariable = 'SRVAVISOSSMS'");
  EXPECT_FALSE(AvisosSMSServicios::Activos(estacion_));
}

TEST_P(AvisosClienteServicio, ElContactoDelClienteQueMuestraLaVentana) {
  sql("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, LimiteCredito, TipoCliente, "
      "PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, idZona, idGrupoCliente, FacturarPuertoLibre, "
      "Telefonos) VALUES ('O''BRIEN', 1, 'JUAN O''BRIEN', 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0, NULL)");
  const struct {
    const char* codigo;
    bool hallado;
    const char* nombre;
    const char* telefonos;
  } casos[] = {
      {"CLI1", true, "ANA PEREZ", "0414-123.45.67"},
      {" CLI1 ", true, "ANA PEREZ", "0414-123.45.67"},
      {"O'BRIEN", true, "JUAN O'BRIEN", ""},
      {"NADIE", false, "", ""},
      {"' OR '1'='1", false, "", ""},
      {"", false, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    ContactoClienteServicio k;
    k.Nombre = QStringLiteral("ANTERIOR");
    EXPECT_EQ(k.Leer(estacion_, QString::fromUtf8(c.codigo)), c.hallado);
    EXPECT_EQ(k.Nombre, QString::fromUtf8(c.nombre));
    EXPECT_EQ(k.Telefonos, QString::fromUtf8(c.telefonos));
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(AvisosClienteServicio);
