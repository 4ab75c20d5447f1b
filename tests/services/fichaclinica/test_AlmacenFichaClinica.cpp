// The clinical record's store on each engine: a whole record read back as
// saved, texts upper-cased, trimmed and cut to their columns, an unknown
// family answer kept apart from a record never answered, a birth date not
// given kept empty, and a save that fails at any of its four tables
// leaving the record exactly as it was.
#include <gtest/gtest.h>

#include "PruebaFichaClinica.h"

namespace {

using C = CamposFichaClinica;

class AlmacenFicha : public PruebaFichaClinica {
 protected:
  FichaClinica cargar(const char* paciente = "ANA") {
    FichaClinica f;
    EXPECT_TRUE(almacen().Cargar(C1(), QString::fromLatin1(paciente), f));
    return f;
  }
  // Every stored column of the patient's record, as text.
  QStringList registro() {
    QStringList r = filas("SELECT Sexo FROM ClientesPacientes WHERE idCliente = 'C1' AND idPaciente = 'ANA'");
    r << nacimiento();
    for (int t = 0; t < C::kTablas; ++t)
      r << filas(QStringLiteral("SELECT * FROM ") + C::NombreTabla(static_cast<C::Tabla>(t)) +
                 QStringLiteral(" WHERE idCliente = 'C1' AND idPaciente = 'ANA'"));
    return r;
  }
};

TEST_P(AlmacenFicha, LaFichaSeLeeComoSeGuardo) {
  // A record never saved: no rows, the patient's own row read.
  FichaClinica vacia = cargar();
  EXPECT_TRUE(vacia.ExistePaciente);
  EXPECT_EQ(vacia.ExisteFila, (std::array<bool, 3>{false, false, false}));
  EXPECT_FALSE(vacia.FechaNacimiento.has_value());

  const qint32 v1 = version(jpeg(Qt::red));
  const qint32 v2 = version(jpeg(Qt::blue));
  FichaClinica f = completa();
  f.OdontogramaInicial = v1;
  f.OdontogramaFinal = v2;
  ASSERT_TRUE(almacen().Guardar(C1(), ANA(), f));
  EXPECT_EQ(filasFicha(), 3);

  FichaClinica l = cargar();
  EXPECT_EQ(l.ExisteFila, (std::array<bool, 3>{true, true, true}));
  for (int i = 0; i < C::kTextos; ++i)
    EXPECT_EQ(l.Textos[static_cast<size_t>(i)], QStringLiteral("TEXTO %1").arg(i)) << C::Textos()[static_cast<size_t>(i)].columna;
  // The lists keep the text they show.
  EXPECT_EQ(l.EstadoCivil, QStringLiteral("Casado(a)"));
  EXPECT_EQ(l.TipoUsuario, QStringLiteral("Otro (Especificar)"));
  EXPECT_EQ(l.Familia, f.Familia);
  EXPECT_EQ(l.FechaNacimiento, std::optional<QDate>(QDate(1980, 5, 17)));
  EXPECT_EQ(l.Sexo, 1);
  EXPECT_EQ(l.OdontogramaInicial, v1);
  EXPECT_EQ(l.OdontogramaFinal, v2);
  // Cancer and haemorrhagic illness in the family are columns of their own.
  EXPECT_EQ(filas("SELECT FamCancer, FamCardiopatias, FamEnfHemorragicas FROM ClientesPacientesHistoriaMedica"),
            QStringList{QStringLiteral("1|0|NULL")});
  EXPECT_EQ(nacimiento(), QStringLiteral("1980-05-17"));

  // A second save rewrites the rows: an emptied text is NULL, an answer
  // changed, the final chart taken away.
  l.Textos[0].clear();
  l.Textos[71] = QStringLiteral("  otra  ");
  l.Familia[0] = std::nullopt;
  l.Familia[2] = false;
  l.OdontogramaFinal = 0;
  ASSERT_TRUE(almacen().Guardar(C1(), ANA(), l));
  EXPECT_EQ(filasFicha(), 3);
  EXPECT_EQ(filas("SELECT Ocupacion, Telefonos FROM ClientesPacientesDatosPersonales"),
            QStringList{QStringLiteral("NULL|TEXTO 1")});
  EXPECT_EQ(filas("SELECT Modificaciones, OdontogramaFinal FROM ClientesPacientesHistoriaOdontologica"),
            QStringList{QStringLiteral("OTRA|NULL")});
  const FichaClinica m = cargar();
  EXPECT_EQ(m.Textos[0], QString());
  EXPECT_EQ(m.Familia[0], std::nullopt);
  EXPECT_EQ(m.Familia[2], std::optional<bool>(false));
  EXPECT_EQ(m.OdontogramaFinal, 0);
  EXPECT_EQ(m.OdontogramaInicial, v1);
}

TEST_P(AlmacenFicha, UnaFechaDeNacimientoQueNoSeDioQuedaVacia) {
  FichaClinica f = cargar();
  ASSERT_FALSE(f.FechaNacimiento.has_value());
  f.EstadoCivil = QStringLiteral("Soltero(a)");
  ASSERT_TRUE(almacen().Guardar(C1(), ANA(), f));
  EXPECT_EQ(nacimiento(), QStringLiteral("NULL"));
  EXPECT_FALSE(cargar().FechaNacimiento.has_value());
  // Given by the user: stored as the day alone.
  f.FechaNacimiento = QDate(2019, 2, 28);
  ASSERT_TRUE(almacen().Guardar(C1(), ANA(), f));
  EXPECT_EQ(nacimiento(), QStringLiteral("2019-02-28"));
  EXPECT_EQ(valor(motor() == MotorPrueba::MariaDB ? "SELECT DATE_FORMAT(FechaNacimiento, '%H:%i:%s') FROM ClientesPacientes"
                                                  : "SELECT strftime('%H:%M:%S', FechaNacimiento) FROM ClientesPacientes")
                .toString(),
            QStringLiteral("00:00:00"));
  EXPECT_EQ(cargar().FechaNacimiento, std::optional<QDate>(QDate(2019, 2, 28)));
}

TEST_P(AlmacenFicha, LosTextosSeNormalizanYSeCortanAlAnchoDeSuColumna) {
  const QString largo = QStringLiteral("a").repeated(29) + QStringLiteral("bc");
  const QString cortadoEnBlanco = QStringLiteral("x").repeated(29) + QStringLiteral(" yz");
  const std::vector<std::pair<QString, QVariant>> casos = {
      {QStringLiteral("  555 1234 ext 2 "), QStringLiteral("555 1234 EXT 2")},
      {QStringLiteral("   "), QVariant()},
      {QString(), QVariant()},
      {QStringLiteral("ñandú áéíóú"), QStringLiteral("ÑANDÚ ÁÉÍÓÚ")},
      {QStringLiteral("<b>%1 & 'x'</b>"), QStringLiteral("<B>%1 & 'X'</B>")},
      {largo, QStringLiteral("A").repeated(29) + u'B'},
      {cortadoEnBlanco, QStringLiteral("X").repeated(29)},
  };
  ASSERT_EQ(C::Textos()[2].columna, std::string_view("Celular"));
  ASSERT_EQ(C::Textos()[2].ancho, 30);
  for (const auto& [escrito, guardado] : casos) {
    SCOPED_TRACE(escrito.toStdString());
    FichaClinica f;
    f.Textos[2] = escrito;
    ASSERT_TRUE(almacen().Guardar(C1(), ANA(), f));
    const QVariant v = valor("SELECT Celular FROM ClientesPacientesDatosPersonales");
    EXPECT_EQ(v.isNull(), guardado.isNull());
    if (!guardado.isNull()) {
      EXPECT_EQ(v.toString(), guardado.toString());
    }
  }
  // Every text column takes its whole width and no more.
  FichaClinica f;
  for (size_t i = 0; i < f.Textos.size(); ++i) f.Textos[i] = QStringLiteral("w").repeated(C::Textos()[i].ancho + 5);
  ASSERT_TRUE(almacen().Guardar(C1(), ANA(), f));
  const FichaClinica l = cargar();
  for (size_t i = 0; i < f.Textos.size(); ++i)
    EXPECT_EQ(l.Textos[i], QStringLiteral("W").repeated(C::Textos()[i].ancho)) << C::Textos()[i].columna;
}

// A failure at any table of the save (the first save adding the rows, a
// later one rewriting them) leaves every table as it was.
TEST_P(AlmacenFicha, UnaFallaEnCualquierTablaNoGuardaNada) {
  const std::vector<const char*> tablas = {"ClientesPacientes", "ClientesPacientesDatosPersonales",
                                           "ClientesPacientesHistoriaMedica", "ClientesPacientesHistoriaOdontologica"};
  for (bool primera : {true, false}) {
    for (const char* tabla : tablas) {
      SCOPED_TRACE(std::string(tabla) + (primera ? " first save" : " later save"));
      if (!primera) {
        FichaClinica antes = completa();
        antes.Textos[0] = QStringLiteral("antes");
        ASSERT_TRUE(almacen().Guardar(C1(), ANA(), antes));
      }
      const QStringList previo = registro();
      hacerFallar(tabla, "INSERT", "1 = 1");
      hacerFallar(tabla, "UPDATE", "1 = 1");
      FichaClinica f = completa();
      f.Textos[0] = QStringLiteral("nuevo");
      f.FechaNacimiento = QDate(2000, 1, 1);
      f.Sexo = 0;
      EXPECT_FALSE(almacen().Guardar(C1(), ANA(), f));
      EXPECT_EQ(registro(), previo);
      EXPECT_EQ(estacion_.NivelTransaccion(), 0);
      for (const char* cuando : {"INSERT", "UPDATE"})
        sql(QStringLiteral("DROP TRIGGER falla_%1_%2").arg(QString::fromLatin1(tabla), QString::fromLatin1(cuando)));
      // Once the fault is gone the same record saves.
      ASSERT_TRUE(almacen().Guardar(C1(), ANA(), f));
      EXPECT_EQ(filas("SELECT Ocupacion FROM ClientesPacientesDatosPersonales"), QStringList{QStringLiteral("NUEVO")});
      for (int t = 0; t < C::kTablas; ++t)
        sql(QStringLiteral("DELETE FROM ") + C::NombreTabla(static_cast<C::Tabla>(t)));
      sql("UPDATE ClientesPacientes SET FechaNacimiento = NULL, Sexo = 0");
    }
  }
}

TEST_P(AlmacenFicha, UnPacienteSinFilaLaRecibeYUnClienteQueNoExisteNoGuardaNada) {
  FichaClinica f = completa();
  ASSERT_TRUE(almacen().Guardar(C1(), QStringLiteral("LUIS"), f));
  EXPECT_EQ(filas("SELECT idPaciente, Sexo FROM ClientesPacientes WHERE idPaciente = 'LUIS'"),
            QStringList{QStringLiteral("LUIS|1")});
  EXPECT_EQ(nacimiento("LUIS"), QStringLiteral("1980-05-17"));
  EXPECT_EQ(filasFicha("LUIS"), 3);
  // The patient's key is bound as it is, quotes and all.
  ASSERT_TRUE(almacen().Guardar(QStringLiteral("O'NEIL"), QStringLiteral("PEDRO O'NEIL"), f));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientesHistoriaMedica WHERE idCliente = 'O''NEIL'").toInt(), 1);
  const QString antes = filas("SELECT COUNT(*) FROM ClientesPacientes").join(u',');
  EXPECT_FALSE(almacen().Guardar(QStringLiteral("NADIE"), ANA(), f));
  EXPECT_EQ(filas("SELECT COUNT(*) FROM ClientesPacientes").join(u','), antes);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientesDatosPersonales WHERE idCliente = 'NADIE'").toInt(), 0);
}

TEST_P(AlmacenFicha, LasVersionesDelOdontogramaSonLasDelPaciente) {
  const qint32 a = version(jpeg(Qt::red), "DRA. O'HARA", "2026-11-02 08:30:00");
  sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('C2', 'ANA')");
  sql("INSERT INTO tlvOdontograma (idCliente, idPaciente, RealizadoPor) VALUES ('C2', 'ANA', 'OTRO')");
  const qint32 b = version({}, "ANA");
  std::vector<VersionOdontograma> vs;
  ASSERT_TRUE(almacen().Versiones(C1(), ANA(), vs));
  ASSERT_EQ(vs.size(), 2u);
  EXPECT_EQ(vs[0].idOdontograma, a);
  EXPECT_EQ(vs[0].RealizadoPor, QStringLiteral("DRA. O'HARA"));
  EXPECT_EQ(vs[0].Fecha, QDateTime(QDate(2026, 11, 2), QTime(8, 30)));
  EXPECT_TRUE(vs[0].TieneImagen);
  EXPECT_EQ(vs[1].idOdontograma, b);
  EXPECT_FALSE(vs[1].TieneImagen);
}

// Two stations saving one record at once: the rows that stay are all of
// one station's record, never a mix.
TEST_P(AlmacenFicha, DosEstacionesALaVezDejanLaFichaEnteraDeUna) {
  estacionesALaVez(2, [](int i, clsDB& db) {
    FichaClinica f = completa();
    for (auto& t : f.Textos) t = QStringLiteral("estacion %1").arg(i);
    f.Sexo = i;
    AlmacenFichaClinica a(db);
    for (int k = 0; k < 5; ++k) {
      if (a.Guardar(QStringLiteral("C1"), QStringLiteral("ANA"), f)) return;
    }
    ADD_FAILURE() << "station " << i << " never saved";
  });
  EXPECT_EQ(filasFicha(), 3);
  const QString dp = valor("SELECT Ocupacion FROM ClientesPacientesDatosPersonales").toString();
  EXPECT_TRUE(dp == QStringLiteral("ESTACION 0") || dp == QStringLiteral("ESTACION 1")) << dp.toStdString();
  EXPECT_EQ(valor("SELECT FamObservaciones FROM ClientesPacientesHistoriaMedica").toString(), dp);
  EXPECT_EQ(valor("SELECT Diagnostico FROM ClientesPacientesHistoriaOdontologica").toString(), dp);
  EXPECT_EQ(valor("SELECT Sexo FROM ClientesPacientes WHERE idCliente = 'C1' AND idPaciente = 'ANA'").toInt(),
            dp.endsWith(u'1') ? 1 : 0);
}

VELMORA_EN_CADA_MOTOR(AlmacenFicha);

}  // namespace
