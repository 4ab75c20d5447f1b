// The option store: defaults, where each option lives, reads and writes by
// type, module options, sealed secrets and saving only what changed.
#include <gtest/gtest.h>

#include <QLocale>

#include <memory>

#include "AyudaOpciones.h"
#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"
#include "entorno/RegionalVelmora.h"
#include "errores/ErrorVB.h"
#include "opciones/clsOpcionManager.h"

using namespace ayuda_opciones;

namespace {
struct FilaOpcion {
  enumIndiceOpcionesSistema numero;
  const char* seccion;
  const char* nombre;
  bool numerica;
  const char* texto;  // default of a text option
  qint32 numero_defecto;
  bool enc;
};

// Written out on its own, not taken from the program's table, so that a
// slip in either shows.
const FilaOpcion kOpciones[] = {
    {eCadenaConexionDatabase, "DB", "Cadena Conexion", false, "", 0, true},
    {eUltimoUsuario, "", "Ultimo Usuario", false, "", 0, false},
    {eConfirmacion_ModoCierreVentana_POS, "Opciones Locales", "CierreVentana_POS", true, nullptr, 0, false},
    {eConfirmacion_ModoCierreVentana_IngresoMercancia, "Opciones Locales", "CierreVentana_IngresoMercancia", true, nullptr, 2, false},
    {eSplash_Mostrar, "Opciones Locales", "Splash", true, nullptr, 1, false},
    {eVentanas_HabilitarTransparencia, "Ventanas", "Habilitar Alpha", true, nullptr, 0, false},
    {eVentanas_NivelTransparencia, "Ventanas", "NivelAlpha", true, nullptr, 160, false},
    {eCommonDialogMRU_RutaFotosItem, "MRU", "Ruta Fotos Item", false, "", 0, false},
    {eDenominacion_01, "Opciones Locales", "Denominacion_01", false, "1;Uno                   1", 0, false},
    {eDenominacion_02, "Opciones Locales", "Denominacion_02", false, "2;Dos                   2", 0, false},
    {eDenominacion_03, "Opciones Locales", "Denominacion_03", false, "5;Cinco                 5", 0, false},
    {eDenominacion_04, "Opciones Locales", "Denominacion_04", false, "10;Diez                 10", 0, false},
    {eDenominacion_05, "Opciones Locales", "Denominacion_05", false, "20;Veinte               20", 0, false},
    {eDenominacion_06, "Opciones Locales", "Denominacion_06", false, "50;Cincuenta            50", 0, false},
    {eDenominacion_07, "Opciones Locales", "Denominacion_07", false, "100;Cien                100", 0, false},
    {eDenominacion_08, "Opciones Locales", "Denominacion_08", false, "500;Quinientos          500", 0, false},
    {eDenominacion_09, "Opciones Locales", "Denominacion_09", false, "1000;Mil                1000", 0, false},
    {eDenominacion_10, "Opciones Locales", "Denominacion_10", false, "2000;Dos Mil            2000", 0, false},
    {eDenominacion_11, "Opciones Locales", "Denominacion_11", false, "5000;Cinco Mil          5000", 0, false},
    {eDenominacion_12, "Opciones Locales", "Denominacion_12", false, "10000;Diez Mil          10000", 0, false},
    {eDenominacion_13, "Opciones Locales", "Denominacion_13", false, "20000;Veinte Mil        20000", 0, false},
    {eDenominacion_14, "Opciones Locales", "Denominacion_14", false, "50000;Cincuenta Mil     50000", 0, false},
    {eDenominacion_15, "Opciones Locales", "Denominacion_15", false, "", 0, false},
    {eDenominacion_16, "Opciones Locales", "Denominacion_16", false, "", 0, false},
    {eGaveta_NumeroPuerto, "Opciones Locales", "Gaveta_NumeroPuerto", true, nullptr, -1, false},
    {eGaveta_BPS, "Opciones Locales", "Gaveta_BPS", true, nullptr, 2400, false},
    {eGaveta_StringApertura, "Opciones Locales", "Gaveta_StringApertura", false, "UUUUU", 0, false},
    {eGaveta_Impresora_Seleccionar, "Opciones Locales", "Gaveta_Impresora_Seleccionar", false, "", 0, false},
    {eGaveta_Impresora_Emulacion, "Opciones Locales", "Gaveta_Impresora_Emulacion", true, nullptr, 1, false},
    {eVisor_NumeroPuerto, "Opciones Locales", "Visor_NumeroPuerto", true, nullptr, -1, false},
    {eVisor_BPS, "Opciones Locales", "Visor_BPS", true, nullptr, 9600, false},
    {eVisor_TipoComando, "Opciones Locales", "Visor_TipoComando", true, nullptr, 9600, false},
    {eMonedaExtranjera_NumeroDecimales, "Opciones Locales", "Decimales_Moneda_Extranjera", true, nullptr, 4, false},
    {eOpcionesLlenarItem_PedirCantidades, "Opciones Locales", "OLlItems_Pedir_Cantidad", true, nullptr, 0, false},
    {eOpcionesLlenarItem_PedirFotografias, "Opciones Locales", "OLlItems_Pedir_Fotografia", true, nullptr, 0, false},
    {eOpcionesLlenarItem_PedirSeriales, "Opciones Locales", "OLlItems_Pedir_Seriales", true, nullptr, 0, false},
    {eOpcionesLlenarItem_PedirProveedores, "Opciones Locales", "OLlItems_Pedir_Proveedores", true, nullptr, 0, false},
    {eOpcionesLlenarItem_PedirPrecios, "Opciones Locales", "OLlItems_Pedir_Precio", true, nullptr, 1, false},
    {eOpcionesLlenarItem_PedirBarcodes, "Opciones Locales", "OLlItems_Pedir_Barcode", true, nullptr, 0, false},
    {eOpcionesLlenarItem_SoloAgregar, "Opciones Locales", "OLlItems_SoloAlAgregar", true, nullptr, 1, false},
    {eUtilizado, "Variables", "F01", true, nullptr, 0, false},
    {eDatabaseDataSource, "DB", "Catalogo", false, "", 0, true},
    {eUIMostrarIconosEnMenu, "Opciones Locales", "Iconos en Menu", true, nullptr, 1, false},
    {ePuntoDeVentaIncluirImpuestoEnRenglon, "Opciones Locales", "POS: Incluir Impuesto en Renglones", true, nullptr, 1, false},
    {ePuntoDeVentaDepositoPredeterminado, "Opciones Locales", "Deposito Predeterminado", false, "", 0, false},
    {ePuntoDeVentaConfirmacion_ValidarVenta, "Opciones Locales", "POS: Confirmar Validacion", true, nullptr, 0, false},
    {ePuntoDeVentaConfirmacion_ValidarVentaEfectivo, "Opciones Locales", "POS: Confirmar Validacion Efectivo", true, nullptr, 0, false},
    {ePuntoDeVentaConfirmacion_TransaccionRealizada, "Opciones Locales", "POS: Confirmar Transaccion Realizada", true, nullptr, 0, false},
    {ePuntoDeVentaConfirmacion_EmitirFactura, "Opciones Locales", "POS: Confirmar Emitir Factura", true, nullptr, 0, false},
    {ePuntoDeVentaPantalla_ModoMonocromatico, "Opciones Locales", "POS: Visor Pantalla Monocromatica", true, nullptr, 0, false},
    {ePuntoDeVentaDescuentoAutoSuprimirDecimales, "Opciones Locales", "POS: Auto Suprimir Decimales", true, nullptr, 0, false},
    {ePuntoDeVentaEmitirFacturaAutomaticamente, "Opciones Locales", "POS: Imprimir Factura Automaticamente", true, nullptr, 1, false},
    {eOpcionesReporte_ARPTRenderMode, "Opciones Locales", "ARPT Render Mode", true, nullptr, 1, false},
    {eBarraHerramientas_EstiloWinXP, "Opciones Locales", "XP", true, nullptr, 1, false},
    {eTareas_RespaldoDB, "Respaldo", "Respaldo DB", false, "", 0, false},
    {eTareas_AutorRespaldoDB, "Respaldo", "Autor Respaldo DB", false, "1", 0, false},
    {eTareas_NombreAutorRespaldoDB, "Respaldo", "Nombre Autor Respaldo DB", false, "", 0, false},
    {eColector_Puerto, "Opciones Locales", "Colector Puerto", true, nullptr, 0, false},
    {eColector_BPS, "Opciones Locales", "Colector BPS", true, nullptr, 115200, false},
    {eColector_Protocolo, "Opciones Locales", "Colector Protocolo", true, nullptr, 0, false},
    {eRenglones_AgruparNuevosRenglones_POS, "Opciones Locales", "Agrupar Nuevos Renglones POS", true, nullptr, 1, false},
    {eRenglones_AgruparNuevosRenglones_Venta, "Opciones Locales", "Agrupar Nuevos Renglones Venta", true, nullptr, 0, false},
    {eRenglones_AgruparNuevosRenglones_ES, "Opciones Locales", "Agrupar Nuevos Renglones ES", true, nullptr, 0, false},
    {eRenglones_OrdenarRenglones_POS, "Opciones Locales", "Ordenar Renglones POS", true, nullptr, 0, false},
    {eRenglones_OrdenarRenglones_Venta, "Opciones Locales", "Ordenar Renglones Venta", true, nullptr, 0, false},
    {eRenglones_OrdenarRenglones_ES, "Opciones Locales", "Ordenar Renglones ES", true, nullptr, 0, false},
    {eImpresoraFiscalHabilitada, "Impresora Fiscal", "IF Habilitada", true, nullptr, 0, false},
    {eImpresoraFiscalTipo, "Impresora Fiscal", "IF Tipo", true, nullptr, 1, false},
    {eImpresoraFiscalPuerto, "Impresora Fiscal", "IF Puerto", true, nullptr, 1, false},
    {eImpresoraFiscalDisponibleVentasPorOficina, "Impresora Fiscal", "IF VentasPorOficina", true, nullptr, 1, false},
    {eImpresoraFiscalDisponiblePuntoDeVenta, "Impresora Fiscal", "IF PuntoDeVenta", true, nullptr, 1, false},
    {eImpresoraFiscalPreguntarVentasPorOficina, "Impresora Fiscal", "IF PreguntarVentasPorOficina", true, nullptr, 1, false},
    {eImpresoraFiscalPreguntarPuntoDeVenta, "Impresora Fiscal", "IF PreguntarPuntoDeVenta", true, nullptr, 0, false},
    {eImpresoraFiscalCompartir, "Impresora Fiscal", "IF Compartir", true, nullptr, 0, false},
    {eImpresoraFiscalDisponibleCierreCaja, "Impresora Fiscal", "Cierre Caja", true, nullptr, 0, false},
    {eImpresoraFiscalDisponibleMovimientoCaja, "Impresora Fiscal", "Operacion Caja", true, nullptr, 0, false},
};

class OpcionManager : public PruebaOpciones {
 protected:
  ~OpcionManager() override { RegionalVelmora::restablecer(); }
  std::unique_ptr<clsOpcionManager> nuevo() { return std::make_unique<clsOpcionManager>(zel); }
};

QString texto(clsOpcionManager& om, enumIndiceOpcionesSistema n, bool vivo = false) {
  QString s = QStringLiteral("<sin tocar>");
  QVariant v;
  om.GetOpcionA(n, s, v, vivo);
  return s;
}

QVariant numero(clsOpcionManager& om, enumIndiceOpcionesSistema n, bool vivo = false) {
  QString s;
  QVariant v = QStringLiteral("<sin tocar>");
  om.GetOpcionA(n, s, v, vivo);
  return v;
}
}  // namespace

TEST_F(OpcionManager, EveryOptionHasItsDefaultOnAFreshHome) {
  auto om = nuevo();
  for (const FilaOpcion& f : kOpciones) {
    SCOPED_TRACE(f.nombre);
    const typeOpcion* r = om->Opcion(clsOpcionManager::ClaveSistema(f.numero));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->tpOpcionSubClave, QString::fromLatin1(f.seccion));
    EXPECT_EQ(r->tpOpcionDescripcion, QString::fromLatin1(f.nombre));
    EXPECT_EQ(r->tpOpcionEnc, f.enc);
    EXPECT_EQ(r->tpOpcionTipo, f.numerica ? eNumerico : eCadena);
    if (f.numerica) {
      EXPECT_EQ(numero(*om, f.numero).toInt(), f.numero_defecto);
      EXPECT_EQ(texto(*om, f.numero), QStringLiteral("<sin tocar>"));
    } else {
      EXPECT_EQ(texto(*om, f.numero), QString::fromLatin1(f.texto));
      EXPECT_EQ(numero(*om, f.numero), QVariant(QStringLiteral("<sin tocar>")));
    }
  }
  EXPECT_FALSE(om->lGuardarAlFinal());
}

TEST_F(OpcionManager, UnregisteredNumbersFailAsUnknownKeys) {
  auto om = nuevo();
  for (auto n : {eTipoConexionDatabase, eInterfaz_TextBoxPlano, eDatabase_CompactarAlInicio, eDataBaseFormato}) {
    QString s;
    QVariant v;
    try {
      om->GetOpcionA(n, s, v);
      ADD_FAILURE() << "option " << int(n) << " answered";
    } catch (const ErrorVB& e) {
      EXPECT_EQ(e.numero(), clsOpcionManager::kErrorClaveDesconocida);
    }
    EXPECT_THROW(om->SetOpcionA(n, 1), ErrorVB);
  }
  EXPECT_FALSE(om->lGuardarAlFinal());
}

TEST_F(OpcionManager, EveryOptionIsReadFromItsOwnPlace) {
  for (const FilaOpcion& f : kOpciones) {
    const QString v = f.numerica ? QString::number(1000 + int(f.numero)) : QStringLiteral("valor %1").arg(int(f.numero));
    plantar(QString::fromLatin1(f.seccion), QString::fromLatin1(f.nombre), f.enc ? SecretosInstalacion::sellar(v) : v);
  }
  auto om = nuevo();
  for (const FilaOpcion& f : kOpciones) {
    SCOPED_TRACE(f.nombre);
    if (f.numerica)
      EXPECT_EQ(numero(*om, f.numero).toInt(), 1000 + int(f.numero));
    else
      EXPECT_EQ(texto(*om, f.numero), QStringLiteral("valor %1").arg(int(f.numero)));
  }
}

TEST_F(OpcionManager, StoredTextIsConvertedByTheOptionsType) {
  RegionalVelmora::establecer(QLocale(QStringLiteral("en_US")));
  struct Caso {
    enumIndiceOpcionesSistema opcion;
    std::optional<QString> guardado;  // nothing: the value is absent
    QVariant esperado;
  };
  const Caso casos[] = {
      {eGaveta_BPS, QStringLiteral("4800"), 4800},
      {eGaveta_BPS, QStringLiteral("12.5"), 12},
      {eGaveta_BPS, QStringLiteral("13.5"), 14},
      {eGaveta_BPS, QStringLiteral("abc"), 2400},
      {eGaveta_BPS, QString(), 2400},
      {eGaveta_BPS, QStringLiteral("99999999999"), 2400},  // beyond 32 bits
      {eGaveta_BPS, std::nullopt, 2400},
      {eGaveta_StringApertura, QStringLiteral("AB  "), QStringLiteral("AB  ")},
      {eGaveta_StringApertura, QString(), QString()},  // there but empty: stays empty
      {eGaveta_StringApertura, std::nullopt, QStringLiteral("UUUUU")},
      {eTareas_AutorRespaldoDB, std::nullopt, QStringLiteral("1")},
  };
  for (const Caso& c : casos) {
    EntornoTemporal otro;
    const bool esNumero = c.opcion == eGaveta_BPS;
    const QString nombre = esNumero ? QStringLiteral("Gaveta_BPS")
                         : c.opcion == eGaveta_StringApertura ? QStringLiteral("Gaveta_StringApertura")
                                                              : QStringLiteral("Autor Respaldo DB");
    const QString seccion = c.opcion == eTareas_AutorRespaldoDB ? QStringLiteral("Respaldo") : QStringLiteral("Opciones Locales");
    if (c.guardado) plantar(seccion, nombre, *c.guardado);
    clsOpcionManager om(zel);
    SCOPED_TRACE(c.guardado.value_or(QStringLiteral("(absent)")).toStdString());
    if (esNumero)
      EXPECT_EQ(numero(om, c.opcion), c.esperado);
    else
      EXPECT_EQ(texto(om, c.opcion), c.esperado.toString());
  }
}

TEST_F(OpcionManager, SetAndGetRoundTripByType) {
  {
    auto om = nuevo();
    EXPECT_TRUE(om->SetOpcionA(eUltimoUsuario, QStringLiteral("MARÍA"), true));
    EXPECT_TRUE(om->SetOpcionA(eVisor_BPS, 19200, true));
    EXPECT_FALSE(om->lGuardarAlFinal());  // live writes leave nothing due
    EXPECT_EQ(leido(QString(), QStringLiteral("Ultimo Usuario")), QStringLiteral("MARÍA"));
    EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QStringLiteral("Visor_BPS")), QStringLiteral("19200"));

    // Kept in memory as given, without a check against the type, until read live.
    EXPECT_TRUE(om->SetOpcionA(eColector_BPS, QStringLiteral("rápido")));
    EXPECT_EQ(numero(*om, eColector_BPS), QVariant(0));
    EXPECT_EQ(om->NumeroOpcion(eColector_BPS, true), 115200);
    EXPECT_EQ(numero(*om, eColector_BPS), QVariant(115200));
  }
  auto om = nuevo();
  EXPECT_EQ(texto(*om, eUltimoUsuario), QStringLiteral("MARÍA"));
  EXPECT_EQ(om->NumeroOpcion(eVisor_BPS), 19200);
}

TEST_F(OpcionManager, ASaveRightAfterCreationWritesNothing) {
  auto om = nuevo();
  EXPECT_TRUE(om->GuardarOpciones());
  EXPECT_FALSE(QFile::exists(AlmacenRegistro::archivo(HKEY_LOCAL_MACHINE)));
}

TEST_F(OpcionManager, DeferredChangesAreSavedAndMarkTheProgramAsUsed) {
  auto om = nuevo();
  ASSERT_TRUE(om->SetOpcionA(eSplash_Mostrar, 0));
  EXPECT_TRUE(om->lGuardarAlFinal());
  EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QStringLiteral("Splash")), std::nullopt);
  EXPECT_TRUE(om->GuardarOpciones());
  EXPECT_FALSE(om->lGuardarAlFinal());
  EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QStringLiteral("Splash")), QStringLiteral("0"));
  EXPECT_EQ(leido(QStringLiteral("Variables"), QStringLiteral("F01")), QStringLiteral("1"));
  EXPECT_EQ(om->NumeroOpcion(eUtilizado), 1);
}

TEST_F(OpcionManager, ASaveWritesOnlyWhatChangedHere) {
  auto om = nuevo();
  // Another program of this computer saves an option meanwhile.
  plantar(QStringLiteral("Opciones Locales"), QStringLiteral("Gaveta_BPS"), QStringLiteral("4800"));
  ASSERT_TRUE(om->SetOpcionA(eVisor_BPS, 19200));
  EXPECT_TRUE(om->GuardarOpciones());
  EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QStringLiteral("Visor_BPS")), QStringLiteral("19200"));
  EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QStringLiteral("Gaveta_BPS")), QStringLiteral("4800"));
  EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QStringLiteral("Splash")), std::nullopt);

  // Asked for, every option is written.
  EXPECT_TRUE(om->GuardarOpciones(true, true));
  EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QStringLiteral("Gaveta_BPS")), QStringLiteral("2400"));
  EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QStringLiteral("Splash")), QStringLiteral("1"));
}

TEST_F(OpcionManager, SavingOneOwnerLeavesTheOthersDue) {
  {
    auto om = nuevo();
    QVariant linea = QStringLiteral("BIENVENIDO");
    om->RegistrarOpcion_Modulo(QStringLiteral("DISPLAY"), QStringLiteral("TIdleCALinea1"),
                               QStringLiteral("TIdleCALinea1"), QStringLiteral("DISPLAY"), eCadena, linea);
    ASSERT_TRUE(om->SetOpcionModulo(QStringLiteral("DISPLAY"), QStringLiteral("TIdleCALinea1"), QStringLiteral("HOLA")));
    ASSERT_TRUE(om->SetOpcionA(eVisor_BPS, 19200));

    EXPECT_TRUE(om->GuardarOpciones(false, false, QStringLiteral("DISPLAY")));
    EXPECT_EQ(leido(QStringLiteral("DISPLAY\\DISPLAY"), QStringLiteral("TIdleCALinea1")), QStringLiteral("HOLA"));
    EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QStringLiteral("Visor_BPS")), std::nullopt);
    EXPECT_TRUE(om->lGuardarAlFinal());
  }
  // The release save writes what is still due.
  EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QStringLiteral("Visor_BPS")), QStringLiteral("19200"));
  EXPECT_EQ(leido(QStringLiteral("Variables"), QStringLiteral("F01")), QStringLiteral("1"));
}

TEST_F(OpcionManager, ModuleOptionsAreRegisteredAndReadBack) {
  plantar(QStringLiteral("ETIQUETAS\\Impresion"), QStringLiteral("Copias"), QStringLiteral("3"));
  auto om = nuevo();

  QVariant copias = 1;
  om->RegistrarOpcion_Modulo(QStringLiteral("ETIQUETAS"), QStringLiteral("Copias"), QStringLiteral("Copias"),
                             QStringLiteral("Impresion"), eNumerico, copias);
  EXPECT_EQ(copias, QVariant(3));
  QVariant margen = 5;
  om->RegistrarOpcion_Modulo(QStringLiteral("ETIQUETAS"), QStringLiteral("Margen"), QStringLiteral("Margen"),
                             QStringLiteral("Impresion"), eNumerico, margen);
  EXPECT_EQ(margen, QVariant(5));

  // A second registration keeps the first one's place, type and default.
  QVariant otra = QStringLiteral("x");
  om->RegistrarOpcion_Modulo(QStringLiteral("etiquetas"), QStringLiteral("MARGEN"), QStringLiteral("Otro"),
                             QStringLiteral("Otra"), eCadena, otra);
  EXPECT_EQ(otra, QStringLiteral("5"));
  const typeOpcion* r = om->Opcion(QStringLiteral("ETIQUETAS_Margen"));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->tpOpcionDescripcion, QStringLiteral("Margen"));
  EXPECT_EQ(r->tpOpcionTipo, eNumerico);

  EXPECT_TRUE(om->SetOpcionModulo(QStringLiteral("ETIQUETAS"), QStringLiteral("Margen"), 8, true));
  EXPECT_EQ(leido(QStringLiteral("ETIQUETAS\\Impresion"), QStringLiteral("Margen")), QStringLiteral("8"));
  QString s;
  QVariant n;
  EXPECT_TRUE(om->GetOpcionModulo(QStringLiteral("Etiquetas"), QStringLiteral("margen"), s, n, true));
  EXPECT_EQ(n, QVariant(8));

  EXPECT_THROW(om->GetOpcionModulo(QStringLiteral("ETIQUETAS"), QStringLiteral("Nada"), s, n), ErrorVB);
  // The system's own owner name, or none, is no module: nothing is added.
  for (const QString& m : {QString(), QStringLiteral("VELMORA")}) {
    QVariant v = 1;
    EXPECT_THROW(om->RegistrarOpcion_Modulo(m, QStringLiteral("Nueva"), QStringLiteral("Nueva"), QStringLiteral("S"),
                                            eNumerico, v),
                 ErrorVB);
    EXPECT_EQ(om->Opcion(clsOpcionManager::ClaveModulo(m, QStringLiteral("Nueva"))), nullptr);
  }
  EXPECT_EQ(texto(*om, eCadenaConexionDatabase), QString());
}

TEST_F(OpcionManager, SecretsNeverReachTheRegistryInReadableForm) {
  const QString cadena = QStringLiteral("Server=db1;Uid=caja;Pwd=Clave-Muy-Secreta-77");
  const QString catalogo = QStringLiteral("CatalogoPrivadoVelmora");
  const QString correo = QStringLiteral("ContrasenaDeCorreo-123");
  {
    auto om = nuevo();
    EXPECT_TRUE(om->GuardarCadenaConexionDatabase(cadena));
    EXPECT_TRUE(om->SetOpcionA(eDatabaseDataSource, catalogo));
    QVariant clave = QString();
    om->RegistrarOpcion_Modulo(QStringLiteral("CORREO"), QStringLiteral("Clave"), QStringLiteral("Clave"),
                               QStringLiteral("SMTP"), eCadena, clave, true);
    EXPECT_TRUE(om->SetOpcionModulo(QStringLiteral("CORREO"), QStringLiteral("Clave"), correo));
    // The caller and memory keep the plain value.
    EXPECT_EQ(om->CadenaConexionDatabase(), cadena);
    EXPECT_TRUE(om->GuardarOpciones());
  }
  const QByteArray archivos = archivosDelRegistro();
  ASSERT_FALSE(archivos.isEmpty());
  for (const QString& s : {cadena, catalogo, correo, QStringLiteral("Clave-Muy-Secreta")}) {
    SCOPED_TRACE(s.toStdString());
    EXPECT_FALSE(archivos.contains(s.toUtf8()));
  }
  EXPECT_TRUE(SecretosInstalacion::esSellado(leido(QStringLiteral("DB"), QStringLiteral("Cadena Conexion")).value()));
  EXPECT_TRUE(SecretosInstalacion::esSellado(leido(QStringLiteral("DB"), QStringLiteral("Catalogo")).value()));

  auto om = nuevo();
  EXPECT_EQ(om->CadenaConexionDatabase(true), cadena);
  EXPECT_EQ(om->DatabaseDataSource(), catalogo);
  QVariant clave = QString();
  om->RegistrarOpcion_Modulo(QStringLiteral("CORREO"), QStringLiteral("Clave"), QStringLiteral("Clave"),
                             QStringLiteral("SMTP"), eCadena, clave, true);
  EXPECT_EQ(clave, correo);
}

TEST_F(OpcionManager, OldCipherFormIsReadAndSealedAgain) {
  const QString cadena = QStringLiteral("Server=viejo;Pwd=Antigua#1");
  const QString antiguo = clsEncriptor().Encrypt(cadena);
  plantar(QStringLiteral("DB"), QStringLiteral("Cadena Conexion"), antiguo);
  plantar(QStringLiteral("DB"), QStringLiteral("Catalogo"), clsEncriptor().Encrypt(QStringLiteral("Central")));
  plantar(QStringLiteral("CORREO\\SMTP"), QStringLiteral("Clave"), clsEncriptor().Encrypt(QStringLiteral("pop3")));

  auto om = nuevo();
  EXPECT_EQ(om->CadenaConexionDatabase(), cadena);
  EXPECT_EQ(om->DatabaseDataSource(), QStringLiteral("Central"));
  QVariant clave = QString();
  om->RegistrarOpcion_Modulo(QStringLiteral("CORREO"), QStringLiteral("Clave"), QStringLiteral("Clave"),
                             QStringLiteral("SMTP"), eCadena, clave, true);
  EXPECT_EQ(clave, QStringLiteral("pop3"));

  // Sealed at once, without waiting for a save.
  for (const auto& [seccion, nombre] : {std::pair{QStringLiteral("DB"), QStringLiteral("Cadena Conexion")},
                                        std::pair{QStringLiteral("DB"), QStringLiteral("Catalogo")},
                                        std::pair{QStringLiteral("CORREO\\SMTP"), QStringLiteral("Clave")}}) {
    SCOPED_TRACE(nombre.toStdString());
    EXPECT_TRUE(SecretosInstalacion::esSellado(leido(seccion, nombre).value_or(QString())));
  }
  EXPECT_FALSE(archivosDelRegistro().contains(antiguo.toLatin1()));
  EXPECT_FALSE(om->lGuardarAlFinal());
  EXPECT_EQ(nuevo()->CadenaConexionDatabase(), cadena);
}

TEST_F(OpcionManager, SecretsThatCannotBeOpenedReadAsEmpty) {
  const QString ajeno = SecretosInstalacion::sellar(QStringLiteral("de otra instalación"));
  ASSERT_TRUE(QFile::remove(SecretosInstalacion::rutaClave()));  // another installation's key
  plantar(QStringLiteral("DB"), QStringLiteral("Cadena Conexion"), ajeno);
  plantar(QStringLiteral("DB"), QStringLiteral("Catalogo"), QStringLiteral("texto cualquiera"));
  auto om = nuevo();
  EXPECT_EQ(om->CadenaConexionDatabase(), QString());
  EXPECT_EQ(om->DatabaseDataSource(), QString());
}

TEST_F(OpcionManager, AFailedSaveKeepsTheChangesDueAndOffersToRetry) {
  auto om = nuevo();
  ASSERT_TRUE(om->SetOpcionA(eVisor_BPS, 19200));
  romperRaiz(HKEY_LOCAL_MACHINE);

  EXPECT_FALSE(om->SetOpcionA(eGaveta_BPS, 4800, true));
  EXPECT_EQ(om->NumeroOpcion(eGaveta_BPS), 2400);
  EXPECT_FALSE(om->GuardarOpciones());
  EXPECT_TRUE(om->lGuardarAlFinal());

  mensajes.responder(vb::Yes).responder(vb::No);
  om->LoopGuardarOpciones();
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No se pueden guardar las opciones del sistema. ¿Desea reintentar?"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Exclamation);

  repararRaiz(HKEY_LOCAL_MACHINE);
  EXPECT_TRUE(om->GuardarOpciones());
  EXPECT_FALSE(om->lGuardarAlFinal());
  EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QStringLiteral("Visor_BPS")), QStringLiteral("19200"));
}
