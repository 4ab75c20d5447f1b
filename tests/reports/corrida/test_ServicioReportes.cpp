// The report service object: rights read once at creation, the temporary
// folder and files of its runs, the trace, the state shared by every live
// object, the label engine, temporary-table instances and the text
// printer's commands.
#include <QDir>
#include <QFileInfo>

#include "PruebaCorridaReportes.h"
#include "clsZelVuzazir.h"
#include "engine/EtiquetasReportes.h"
#include "labels/clsEtiquetas.h"
#include "engine/EstadoReportes.h"
#include "engine/TablasTemporalesReporte.h"
#include "entorno/EntornoVelmora.h"

namespace {

// No database: what the object does on its own.
class ServicioReportes : public ::testing::Test {
 protected:
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  AplicacionReportesDePrueba app{nullptr};
  // Holds the address of app, so it has to be declared after it: members are built in order and
  // destroyed in reverse.
  std::shared_ptr<ConectorReportesDePrueba> conector = std::make_shared<ConectorReportesDePrueba>(&app);
};

TEST_F(ServicioReportes, LosDerechosSeLeenUnaVezAlCrearlo) {
  const struct {
    std::initializer_list<qint32> concedidos;
    bool exportar, exportarRW, email, config, p336, p337;
  } casos[] = {
      {{}, false, false, false, false, false, false},
      {{118}, true, false, false, false, false, false},
      {{284, 119}, false, true, true, false, false, false},
      {{20055, 336, 337}, false, false, false, true, true, true},
      {{118, 284, 119, 20055, 336, 337}, true, true, true, true, true, true},
  };
  // Right 118 alone gives the plain export, while 284 and 119, granted together, give the RW
  // export and the e-mail but not the plain one.
  for (const auto& c : casos) {
    // A new application for each case, so that its counters of questions start from zero.
    AplicacionReportesDePrueba a(nullptr);
    a.ConcederTodos(c.concedidos);
    clsZelReportes r(std::make_shared<ConectorReportesDePrueba>(&a));
    // Taken away after the creation: the object keeps what it read.
    for (qint32 p : {118, 284, 119, 20055, 336, 337}) a.Conceder(p, false);
    // The second pass shows that reading a right does not ask for it again, which would raise the
    // counts checked below and find the right already withdrawn.
    for (int vez = 0; vez < 2; ++vez) {
      EXPECT_EQ(r.PermisoExportar(), c.exportar);
      EXPECT_EQ(r.PermisoExportarRW(), c.exportarRW);
      EXPECT_EQ(r.PermisoEnviarEmail(), c.email);
      EXPECT_EQ(r.PermisoConfigReportes(), c.config);
      EXPECT_EQ(r.Permiso336(), c.p336);
      EXPECT_EQ(r.Permiso337(), c.p337);
    }
    for (qint32 p : {118, 284, 119, 20055, 336, 337}) {
      // One question for each right, made by the constructor, and made as well for those that were
      // not granted.
      EXPECT_EQ(a.VecesPreguntado(p), 1) << p;
      EXPECT_EQ(a.ModuloPreguntado(p), QStringLiteral("REPORTES")) << p;
    }
  }
}

TEST_F(ServicioReportes, EnModoExpresoSePuedeExportarSinElDerecho) {
  clsZelReportes r(conector);
  EXPECT_FALSE(r.PermisoExportar());
  r.ModoExpreso(true);
  EXPECT_TRUE(r.PermisoExportar());
  EXPECT_FALSE(r.PermisoExportarRW());
  // Leaving the mode brings back the denial read at creation, so the mode is weighed when the
  // right is asked for and does not overwrite the stored value.
  r.ModoExpreso(false);
  EXPECT_FALSE(r.PermisoExportar());
}

TEST_F(ServicioReportes, SinAplicacionNoHayDerechos) {
  // A connector without an application is a valid state: the object is still created, with no
  // database and with its rights denied.
  clsZelReportes r(std::make_shared<ConectorReportesDePrueba>(nullptr));
  EXPECT_EQ(r.Aplicacion(), nullptr);
  EXPECT_EQ(r.DB(), nullptr);
  EXPECT_FALSE(r.PermisoConfigReportes());
  EXPECT_FALSE(r.PermisoExportar());
}

TEST_F(ServicioReportes, LaCarpetaTemporalEsUnaPorObjetoYSeVaAlFinal) {
  QString carpeta, otra, conResto;
  {
    // The inner block ends the three service objects before the folders are looked at; the paths
    // are copied outside it because they must outlive them.
    clsZelReportes r(conector);
    carpeta = r.RutaTemporalArchivos();
    ASSERT_FALSE(carpeta.isEmpty());
    // Callers append a file name directly to the path, as the loop below does, so the closing
    // slash is part of the contract.
    EXPECT_TRUE(carpeta.endsWith(QLatin1Char('/')));
    EXPECT_EQ(r.RutaTemporalArchivos(), carpeta);
    EXPECT_TRUE(QFileInfo(carpeta).isDir());
    clsZelReportes r2(conector);
    otra = r2.RutaTemporalArchivos();
    EXPECT_NE(otra, carpeta);
    // Registered files go at the end; an empty path is not listed.
    for (const char* n : {"a.pdf", "b.htm"}) {
      QFile f(carpeta + QString::fromLatin1(n));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // The file is still open when it is registered; f closes it at the end of each turn, well
      // before r ends and has to delete it.
      r.RegistrarArchivoTemporal(f.fileName());
    }
    r.RegistrarArchivoTemporal(QString());
    // A file nobody registered keeps its folder.
    clsZelReportes r3(conector);
    conResto = r3.RutaTemporalArchivos();
    // Declared after r3, so it is destroyed first and the file is already closed when r3 tries to
    // clear its folder.
    QFile resto(conResto + QStringLiteral("resto.txt"));
    ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
  }
  EXPECT_FALSE(QFileInfo::exists(carpeta));
  EXPECT_FALSE(QFileInfo::exists(otra));
  EXPECT_TRUE(QFileInfo::exists(conResto + QStringLiteral("resto.txt")));
}

TEST_F(ServicioReportes, BorrarArchivosTemporalesVaciaLaLista) {
  clsZelReportes r(conector);
  const QString ruta = entorno.ruta(QStringLiteral("suelto.txt"));
  // A failed ASSERT inside the lambda leaves the lambda and not the test, and it needs a function
  // that returns void, as this one does.
  auto crear = [&] {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  };
  crear();
  r.RegistrarArchivoTemporal(ruta);
  // A registered path with no file behind it must not disturb the deletion.
  r.RegistrarArchivoTemporal(entorno.ruta(QStringLiteral("nunca-existio.txt")));
  r.BorrarArchivosTemporales();
  EXPECT_FALSE(QFileInfo::exists(ruta));
  // Made again after the list was emptied: it stays.
  crear();
  r.BorrarArchivosTemporales();
  EXPECT_TRUE(QFileInfo::exists(ruta));
}

TEST_F(ServicioReportes, ElArchivoDeConfiguracionVaEnLosDatosComunes) {
  clsZelReportes r(conector);
  EXPECT_EQ(r.RutaArchivoConfiguracion(),
            QDir(EntornoVelmora::carpetaDatosComun()).filePath(QStringLiteral("Zel_Reportes.dat")));
  // The same name reads the path without an argument and replaces it whole with one; the common
  // data folder is not put in front.
  r.RutaArchivoConfiguracion(QStringLiteral("/otra/ruta.dat"));
  EXPECT_EQ(r.RutaArchivoConfiguracion(), QStringLiteral("/otra/ruta.dat"));
}

TEST_F(ServicioReportes, ElEstadoCompartidoViveMientrasVivaAlgunObjeto) {
  // Needs a process with no live service object: one left over from another test would keep the
  // shared state alive and stop this test here.
  ASSERT_EQ(EstadoReportes::Actual(), nullptr);
  // Held by pointer so that its end can be brought about in the middle of the test, after b has
  // come and gone.
  auto a = std::make_unique<clsZelReportes>(conector);
  EtiquetasReportes* motor = &a->Etiqueta();
  // The label engine is made on that first use, its files in the common
  // data folder, and follows the kind of labels.
  clsEtiquetas* etiquetas = motor->MotorCreado();
  ASSERT_NE(etiquetas, nullptr);
  EXPECT_EQ(QFileInfo(clsEtiquetas::RutaEtiquetasN()).fileName(), QStringLiteral("EtiquetasN.dat"));
  // A value other than eItem, so that the change seen once b exists can be told apart from the
  // kind having been eItem all along.
  motor->NaturalezaEtiqueta(EtiquetasReportes::eNumeroSimple);
  EXPECT_EQ(etiquetas->NaturalezaEtiqueta(), clsEtiquetas::eNumeroSimple);
  typeConfiguracionReporte t;
  t.Clave = QStringLiteral("VENTAS_Resumen");
  t.Modulo = QStringLiteral("VENTAS");
  t.NombreReporte = QStringLiteral("Registrado por A");
  ASSERT_TRUE(a->RegistrarConfiguracionReporte(t));
  {
    // A new object binds to what A uses and resets none of it.
    clsZelReportes b(conector);
    EXPECT_EQ(&b.Etiqueta(), motor);
    // The kind of labels does not carry over: it was eNumeroSimple and reads eItem once b is in
    // use, both here and in the engine, although the two objects are still the same ones.
    EXPECT_EQ(motor->NaturalezaEtiqueta(), EtiquetasReportes::eItem);
    EXPECT_EQ(motor->MotorCreado(), etiquetas);
    EXPECT_EQ(etiquetas->NaturalezaEtiqueta(), clsEtiquetas::eItem);
    // The configurations are shared as well: a registered this key, so b is refused when it offers
    // the same one without asking to replace it.
    EXPECT_FALSE(b.RegistrarConfiguracionReporte(t));
  }
  // B's end releases nothing A holds.
  ASSERT_NE(EstadoReportes::Actual(), nullptr);
  EXPECT_EQ(&a->Etiqueta(), motor);
  EXPECT_FALSE(a->RegistrarConfiguracionReporte(t));
  a.reset();
  EXPECT_EQ(EstadoReportes::Actual(), nullptr);
  // The last end released it: a new object starts afresh.
  clsZelReportes c(conector);
  // The same record that was refused twice above is accepted, which shows that the stored
  // configurations went away with the last object.
  EXPECT_TRUE(c.RegistrarConfiguracionReporte(t));
}

TEST_F(ServicioReportes, ClavesDelResumenDiarioYTextos) {
  const struct {
    const char* clave;
    bool resumen;
  } claves[] = {{"REPORTES_5", true}, {"REPORTES_05", false}, {"REPORTES_50", false},
                {"REPORTES_15", false}, {"reportes_5", false}, {"", false}};
  // The key must be exactly REPORTES_5: a leading zero, a longer number that contains the 5 or
  // lower case do not count.
  for (const auto& c : claves)
    EXPECT_EQ(clsZelReportes::EsReporteResumenDiario(QString::fromLatin1(c.clave)), c.resumen) << c.clave;
  // Both colons go, the inner and the final one, and the text comes back in upper case.
  EXPECT_EQ(clsZelReportes::TextoSinDosPuntos(QStringLiteral("Impuesto: IVA:")), QStringLiteral("IMPUESTO IVA"));
  // The text is trimmed before it is wrapped, and the result carries one space on each side of the
  // parentheses.
  EXPECT_EQ(clsZelReportes::TextoEntreParentesis(QStringLiteral("  Enero  ")), QStringLiteral(" (Enero) "));
}

TEST_F(ServicioReportes, LaConfiguracionIncorporadaSoloDeLosNumerosDeReporte) {
  clsZelReportes r(conector);
  typeConfiguracionReporte t;
  t.Clave = QStringLiteral("sin tocar");
  // Valid numbers run from 0 to 131, so -1 and 132 are the nearest misses; a refused number leaves
  // the caller's record untouched.
  for (const qint32 fuera : {-1, 132, 1000}) {
    EXPECT_FALSE(r.DevolverConfigReportes(fuera, t)) << fuera;
    EXPECT_EQ(t.Clave, QStringLiteral("sin tocar"));
  }
  for (const qint32 dentro : {0, 5, 131}) {
    EXPECT_TRUE(r.DevolverConfigReportes(dentro, t)) << dentro;
    EXPECT_EQ(t.Clave, RegistroConstructoresReporte::ClaveNumerada(dentro));
  }
  // The built-in values, not what a caller stored over them.
  typeConfiguracionReporte cambiada;
  ASSERT_TRUE(r.DevolverConfigReportes(5, cambiada));
  const QString nombre = cambiada.NombreReporte;
  cambiada.NombreReporte = QStringLiteral("Otro nombre");
  // The second argument allows an existing key to be replaced. The changed name goes to the stored
  // configurations, and the read that follows still gives the built-in one.
  ASSERT_TRUE(r.RegistrarConfiguracionReporte(cambiada, true));
  ASSERT_TRUE(r.DevolverConfigReportes(5, t));
  EXPECT_EQ(t.NombreReporte, nombre);
}

TEST_F(ServicioReportes, LaVentanaDeParametrosDeCadaClave) {
  const struct {
    const char* clave;
    const char* ventana;
  } casos[] = {
      {"REPORTES_2", "frmQryDepositos"},      {"REPORTES_128", "frmQryDepositos"},
      {"REPORTES_5", "frmQryIntervalo"},      {"REPORTES_122", "frmQryIntervalo"},
      {"REPORTES_38", "frmQryIntervaloMes"},  {"REPORTES_123", "frmQryIntervaloMes"},
      {"REPORTES_1", ""},                     {"REPORTES_05", ""},
      {"REPORTES_+5", ""},                    {"OTRO_5", ""},
      {"REPORTES_", ""},
  };
  // The number must be written in its plain form: "05" and "+5" would both convert to 5, yet they
  // get no window, and neither does a bare prefix or another module's key.
  for (const auto& c : casos)
    EXPECT_EQ(clsZelReportes::FormularioConsultaReporte(QString::fromLatin1(c.clave)), QString::fromLatin1(c.ventana))
        << c.clave;
  // Without windows nobody answers.
  clsZelReportes r(conector);
  EXPECT_FALSE(r.AbrirFormularioConsultaReporte(QStringLiteral("REPORTES_5")));
}

// Records what the service asked of the temporary tables.
class TablasGrabadas : public TablasTemporalesReporte {
 public:
  int emitidas = 0;
  QList<QPair<QString, QString>> liberadas;
  QString NuevaInstancia(clsZelReportes&, const QString& tabla) override {
    // One counter serves all the tables, so the second id ends in 2 although it belongs to a
    // different table.
    return tabla + QLatin1Char('-') + QString::number(++emitidas);
  }
  // Appends instead of replacing, so a second release of the same instance would show up as an
  // extra pair in the comparison.
  void Liberar(clsZelReportes&, const QList<QPair<QString, QString>>& i) override { liberadas += i; }
};

TEST_F(ServicioReportes, LasInstanciasTemporalesSeLiberanAlFinal) {
  auto tablas = std::make_shared<TablasGrabadas>();
  RegistroServicios::Instalar<TablasTemporalesReporte>(tablas);
  {
    clsZelReportes r(conector);
    EXPECT_EQ(r.InstanciaReporteTemporal(QStringLiteral("rtempVentas")), QStringLiteral("rtempVentas-1"));
    EXPECT_EQ(r.InstanciaReporteTemporal(QStringLiteral("rtempCxC")), QStringLiteral("rtempCxC-2"));
    EXPECT_TRUE(tablas->liberadas.isEmpty());
  }
  // Withdrawn after r has ended, because its end is what hands the instances back and the service
  // must still be installed then. The test's own pointer keeps the record readable.
  RegistroServicios::RetirarSiEs<TablasTemporalesReporte>(tablas.get());
  const QList<QPair<QString, QString>> esperadas{{QStringLiteral("rtempVentas"), QStringLiteral("rtempVentas-1")},
                                                 {QStringLiteral("rtempCxC"), QStringLiteral("rtempCxC-2")}};
  // Pairs of table and instance, in the order in which they were issued.
  EXPECT_EQ(tablas->liberadas, esperadas);
  // Without the tables installed, ids are still unique.
  clsZelReportes r(conector);
  const QString a = r.InstanciaReporteTemporal(QStringLiteral("rtempVentas"));
  EXPECT_FALSE(a.isEmpty());
  EXPECT_NE(a, r.InstanciaReporteTemporal(QStringLiteral("rtempVentas")));
}

TEST_F(ServicioReportes, ComandosDeLaImpresoraDeTexto) {
  auto spooler = std::make_shared<SpoolerGrabado>();
  spooler->impresoras = {QStringLiteral("Caja")};
  spooler->predeterminada = QStringLiteral("Caja");
  RegistroServicios::Instalar<ISpoolerImpresion>(spooler);
  clsZelReportes r(conector);
  // 1 opens the drawer with the emulation's own sequence (ESC/POS here).
  EXPECT_TRUE(r.ComandoImpresoraTexto(1, QStringLiteral("Caja"), 3));
  const auto lista = r.LlenarListBoxEmulacion();
  // Withdrawn before the first ASSERT, since a failed one leaves the test and would leave this
  // spooler installed for the tests that follow.
  RegistroServicios::RetirarSiEs<ISpoolerImpresion>(spooler.get());
  ASSERT_EQ(spooler->Impresos().size(), 1);
  EXPECT_EQ(spooler->trabajos.front().cola, QStringLiteral("Caja"));
  // The length is given because the check is on raw bytes: ESC and "p", the start of the ESC/POS
  // drawer pulse. What follows them is left open.
  EXPECT_TRUE(spooler->Impresos().front().startsWith(QByteArray("\x1B\x70", 2)))
      << spooler->Impresos().front().toHex(' ').toStdString();
  ASSERT_EQ(lista.size(), 12);
  EXPECT_EQ(lista.front(), qMakePair(QStringLiteral("01 Epson ESC/P"), 1));
  // The numbers count from 1 and the positions from 0, so position 2 holds emulation 3.
  EXPECT_EQ(lista[2], qMakePair(QStringLiteral("03 Epson ESC/POS"), 3));
}

// --- The trace, with a run on each engine.

class RastreoReportes : public PruebaCorridaReportes {
 protected:
  QString ArchivoRastreo() const {
    return QDir(EntornoVelmora::carpetaDocumentos()).filePath(QStringLiteral("VELMORA_REPORTESTRACE.txt"));
  }
  void Depurar(const QVariant& v) {
    clsZelVuzazir zel;
    // The trace setting is stored as a numeric registry value, so it has to be written before the
    // run that should notice it.
    ASSERT_TRUE(zel.Registro_SetValor(QString(), QStringLiteral("Depurar"), v, eNumerico));
  }
  void UnaCorrida() {
    Registrar(Texto(QStringLiteral("REPORTES_7")));
    PeticionReporte p;
    // Both values are distinctive enough that finding either in the trace could not be a
    // coincidence.
    p.Parametros.Entero(QStringLiteral("TotalMinimo"), 987654);
    p.Parametros.Codigo(QStringLiteral("Cliente"), QStringLiteral("CLAVESECRETA"));
    ASSERT_TRUE(Reportes().Reporte(7, p));
    // Ends the service object, so the trace is looked at with the run finished and a repeated call
    // does not go on with the same object.
    reportes.reset();
  }
};

TEST_P(RastreoReportes, ConDepurarUnoSeEscribeSinLosValores) {
  Depurar(1);
  UnaCorrida();
  QFile f(ArchivoRastreo());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ArchivoRastreo().toStdString();
  const QString texto = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(texto.contains(QStringLiteral("CadenaConexion REPORTES_7\n"))) << texto.toStdString();
  // The statement is traced with its placeholders, which show the filters that were applied
  // without showing what was asked for.
  EXPECT_TRUE(texto.contains(QStringLiteral("WHERE Total >= ? AND Cliente = ?"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("CLAVESECRETA")));
  EXPECT_FALSE(texto.contains(QStringLiteral("987654")));
}

TEST_P(RastreoReportes, SinDepurarUnoNoHayArchivo) {
  // The invalid variant stands for a setting never written. It goes first because the later turns
  // leave a value behind; 2 shows that the trace needs exactly 1 and not just a nonzero value.
  for (const QVariant& v : {QVariant(), QVariant(0), QVariant(2)}) {
    if (v.isValid()) Depurar(v);
    UnaCorrida();
    EXPECT_FALSE(QFileInfo::exists(ArchivoRastreo())) << v.toInt();
  }
}

VELMORA_EN_CADA_MOTOR(RastreoReportes);

}  // namespace
