/*
 * Fills label records with prices, taxes and barcodes from the database, keeps the label
 * definition files and options, and starts print jobs in graphic or native mode. A job for one
 * item goes from the print dialog, which sets mModoImpresion, through CompletarCamposEtiqueta to
 * the queue and then to IniciarImpresion, which hands the engine to the callback of that mode. The
 * windows and questions are callbacks too, and an unset one opens nothing. The file paths are
 * shared by the whole process and set by the constructor, so an engine must exist before a
 * definition is read or saved.
 */
#include "clsEtiquetas.h"

#include <utility>

#include "ImpresionGraficaEtiquetas.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QVariant>

#include "ArchivoDefinicionesEtiquetas.h"
#include "BarcodeRenderer.h"
#include "DibujoEtiqueta.h"
#include "IAplicacion.h"
#include "ImpresionNativaEtiquetas.h"
#include "IDatosMonedas.h"
#include "PeticionPrecio.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/TasaImpuesto.h"
#include "opciones/clsOpcionManager.h"
#include "registro/enumTipoDatos.h"

namespace {

// The definition files of the process: every engine sets them on creation.
QString& rutaW() {
  // A static inside a function is built on first use, so the path can be reached whatever the
  // order in which globals are initialised.
  static QString r;
  return r;
}
QString& rutaN() {
  static QString r;
  return r;
}
QString& rutaNServ() {
  static QString r;
  return r;
}

const QString kMascaraComun = QStringLiteral("#,##0.00");
const QString kSimboloConversion = QStringLiteral("Bs.F.");
// Both the registered default and the fallback without a store, so the two cases convert alike.
constexpr qint64 kDivisorConversion = 1000;

QString enCarpeta(const QString& carpeta, const QString& archivo) {
  // Without a folder the bare name stays relative and is looked up in the working directory of the
  // process.
  if (carpeta.isEmpty()) return archivo;
  return QDir(carpeta).filePath(archivo);
}

}  // namespace

// Members are initialised in the order of their declaration, so controlPropio_ has to be declared
// before mControlBarcode for the pointer taken here to be valid.
clsEtiquetas::clsEtiquetas(IAplicacion* aplicacion, const QString& carpetaDatosComun)
    : app_(aplicacion), controlPropio_(std::make_unique<BarcodeRenderer>()), mControlBarcode(controlPropio_.get()) {
  mNaturalezaEtiqueta = eItem;
  mColaEtiquetas.clear();
  // These are the paths of the whole process: an engine created later with another folder also
  // moves the files of the engines that already exist.
  rutaW() = enCarpeta(carpetaDatosComun, QStringLiteral("EtiquetasW.dat"));
  rutaN() = enCarpeta(carpetaDatosComun, QStringLiteral("EtiquetasN.dat"));
  rutaNServ() = enCarpeta(carpetaDatosComun, QStringLiteral("EtiquetasNServ.dat"));
  RegistrarOpciones();
  mModoImpresion = 0;
  mFechaEtiqueta = QDateTime::currentDateTime();
  mDescuentoAlicuota = Monto();
  // The shared pointer keeps the lambda copyable, and its copies work with the same native printer
  // object from job to job. The engine comes in as an argument instead of being captured.
  impresionNativa_ = [nativa = std::make_shared<ImpresionNativaEtiquetas>()](clsEtiquetas& motor) {
    return nativa->ImprimirModoNativo(motor);
  };
}

// Defined where BarcodeRenderer is a complete type, which deleting it through the unique_ptr
// requires.
clsEtiquetas::~clsEtiquetas() = default;

// --- Configuration windows.

bool clsEtiquetas::PuedeConfigurar(bool avisar) const {
  constexpr qint32 kDerechoConfigurar = 25025;
  // Without an application the right counts as missing, so nothing can be configured or saved. The
  // saves and the two configuration windows pass avisar as true, FormConfigurar as false.
  return app_ && app_->tienePermiso(kDerechoConfigurar, QString(), QStringLiteral("REPORTES"), false, avisar, nullptr);
}

bool clsEtiquetas::VentanaConfiguracionEtiquetas() {
  if (!PuedeConfigurar(true)) return false;
  return ventanaConfiguracion_ ? ventanaConfiguracion_(*this) : false;
}

void clsEtiquetas::VentanaConfiguracionEtiquetasNativo() {
  if (!PuedeConfigurar(true)) return;
  if (ventanaConfiguracionNativo_) ventanaConfiguracionNativo_(*this);
}

void clsEtiquetas::FormConfigurar() {
  if (!PuedeConfigurar(false)) return;
  if (formConfigurar_) formConfigurar_(*this);
}

// --- Definition files.

QString clsEtiquetas::NombreArchivoEtiquetaN(eNaturalezaEtiqueta naturaleza) {
  // Only eNumeroSimple has a file of its own; any other nature uses the N file.
  return naturaleza == eNumeroSimple ? rutaNServ() : rutaN();
}

bool clsEtiquetas::GuardarConfiguracionEtiquetas(const typeModoImpresionEtiquetas& tModoImpresionEtiquetas) {
  if (!PuedeConfigurar(true)) return false;
  return GuardarDefinicion(rutaW(), ArchivoDefinicionesEtiquetas::Componer(tModoImpresionEtiquetas));
}

bool clsEtiquetas::CargarConfiguracionEtiqueta(typeModoImpresionEtiquetas& tModoImpresionEtiquetas, bool) {
  // Reading asks for no right, unlike saving, so a user who may not configure can still print with
  // the stored page. The unnamed flag has no effect.
  return ArchivoDefinicionesEtiquetas::Leer(rutaW(), tModoImpresionEtiquetas);
}

typeModoImpresionEtiquetas clsEtiquetas::PaginaPredeterminada() {
  typeModoImpresionEtiquetas t;
  t.MaxColumnasPorPagina = 3;
  t.MaxFilasPorPagina = 8;
  // Hundredths of a millimetre: the sheet's margins centre the grid on
  // the 210 × 297 mm page (3 × 63.5 + 2 × 2.5 wide, 8 × 33.9 high).
  t.vOffSetX = 725;
  // Across, 21000 − (3 × 6350 + 2 × 250) leaves 1450, half of it 725. Down, 29700 − 8 × 3390
  // leaves 2580, half of it 1290. A change to the grid or the label size means working out both
  // offsets again.
  t.vOffSetY = 1290;
  t.AnchoImpresion = 6350;
  t.AlturaImpresion = 3390;
  t.SeparacionHorizontal = 250;
  t.SeparacionVertical = 0;
  t.TrabajosSeparados = false;
  // The Windows paper code of A4.
  t.Papel_Tamano = 9;
  t.NombreImpresora.clear();
  // No bin of its own: the printer's.
  t.BandejaImpresora = -1;
  return t;
}

bool clsEtiquetas::CargarPaginaEnUso(typeModoImpresionEtiquetas& tModoImpresionEtiquetas) {
  // A file that does not exist yet is no error and gives the default page. One that exists is
  // read, and a failure to read it is passed on instead of being hidden behind the defaults.
  if (!QFileInfo::exists(rutaW())) {
    tModoImpresionEtiquetas = PaginaPredeterminada();
    return true;
  }
  return CargarConfiguracionEtiqueta(tModoImpresionEtiquetas, false);
}

QList<typeModoImpresionEtiquetasN> clsEtiquetas::DefinicionesNPredeterminadas(eNaturalezaEtiqueta naturaleza) {
  // Index 0 is a blank entry and the real definitions start at 1. CargarDefinicionesNEnUso relies
  // on this when it takes a list of fewer than two entries as having no defaults.
  QList<typeModoImpresionEtiquetasN> l{typeModoImpresionEtiquetasN{}};
  if (naturaleza != eNumeroSimple) return l;
  typeModoImpresionEtiquetasN d;
  d.Nombre = QStringLiteral("Orden de Servicio");
  d.Lenguaje = QStringLiteral("EPL2");
  d.Descripcion = QStringLiteral("Número de la orden en barras y su descripción");
  d.Ancho = QStringLiteral("5,08 cm");
  d.Alto = QStringLiteral("2,54 cm");
  d.UbicacionArchivo = ImpresionNativaEtiquetas::CarpetaPlantillasInstalacion() + QLatin1Char('/') +
                       PlantillaEtiquetaServicio();
  d.Activo = true;
  d.NombreImpresora.clear();
  // "Impresoras Etiquetadoras EPL".
  d.Emulacion = 2;
  l.append(d);
  return l;
}

bool clsEtiquetas::CargarDefinicionesNEnUso(QList<typeModoImpresionEtiquetasN>& tModoImpresionEtiquetasN,
                                            eNaturalezaEtiqueta naturaleza) {
  if (!QFileInfo::exists(NombreArchivoEtiquetaN(naturaleza))) {
    // A nature without defaults reads like a missing file.
    QList<typeModoImpresionEtiquetasN> l = DefinicionesNPredeterminadas(naturaleza);
    // On this path the caller's list is replaced only when there is something to offer; with false
    // it stays as it was.
    if (l.size() < 2) return false;
    tModoImpresionEtiquetasN = std::move(l);
    return true;
  }
  return CargarConfiguracionEtiquetaN(tModoImpresionEtiquetasN, naturaleza, false);
}

bool clsEtiquetas::CargarConfiguracionEtiquetaN(QList<typeModoImpresionEtiquetasN>& tModoImpresionEtiquetasN,
                                                eNaturalezaEtiqueta naturaleza, bool) {
  return ArchivoDefinicionesEtiquetas::LeerN(NombreArchivoEtiquetaN(naturaleza), tModoImpresionEtiquetasN);
}

bool clsEtiquetas::GuardarConfiguracionEtiquetasN(const QList<typeModoImpresionEtiquetasN>& tModoImpresionEtiquetasN,
                                                  eNaturalezaEtiqueta naturaleza) {
  if (!PuedeConfigurar(true)) return false;
  return GuardarDefinicion(NombreArchivoEtiquetaN(naturaleza),
                           ArchivoDefinicionesEtiquetas::ComponerN(tModoImpresionEtiquetasN));
}

// The common end of both saves. The user is told of a failed write here, so the callers only pass
// the result on and need no message of their own.
bool clsEtiquetas::GuardarDefinicion(const QString& ruta, const QByteArray& documento) {
  if (ArchivoDefinicionesEtiquetas::Escribir(ruta, documento)) return true;
  ServicioMensajes::MsgBox(ArchivoDefinicionesEtiquetas::TextoFalloGuardar(ruta), vb::OKOnly | vb::Critical,
                           clsZelVuzazir().NombreProducto());
  return false;
}

// --- Records and queue.

QString clsEtiquetas::RutaEtiquetasW() { return rutaW(); }
QString clsEtiquetas::RutaEtiquetasN() { return rutaN(); }
QString clsEtiquetas::RutaEtiquetasNServ() { return rutaNServ(); }

void clsEtiquetas::RegistrarOpciones() {
  clsOpcionManager* opciones = app_ ? app_->clsOpcionManager() : nullptr;
  if (!opciones) return;
  // One row for each option: key, description, group, type and default. The defaults have to agree
  // with the fallbacks used when there is no store: ModosActivos takes 1 for graphic and 0 for
  // native, ConversionActiva takes on, and the symbol and divisor share their constants with
  // SimboloBsF and MontoBsF.
  const struct {
    const char* clave;
    const char* descripcion;
    const char* grupo;
    enumTipoDatos tipo;
    QVariant predeterminado;
  } tabla[] = {
      {"BUSCARMASCORTO", "Alterno Mas Corto", "Modo Grafico", eNumerico, 0},
      {"MOSTRARPATRONES", "Mostrar Patrones", "Modo Grafico", eNumerico, 0},
      {"PREDETERMINARFORMATO", "Formato Preferido", "Modo Grafico", eNumerico, 0},
      {"ACTIVARMODOGRAFICO", "Modo Grafico Activo", "", eNumerico, 1},
      {"ACTIVARMODONATIVO", "Modo Nativo Activo", "", eNumerico, 0},
      {"PREFERIRMODO", "Preferir Modo", "", eNumerico, 0},
      {"PLANTILLATEXTO", "Plantilla", "Modo Nativo", eCadena, QString()},
      {"EMULACIONTEXTO", "Emulacion", "Modo Nativo", eNumerico, 0},
      {"SALTOPAGINA", "Intercalar Salto Pagina", "Modo Nativo", eNumerico, 1},
      {"IMPRESORA", "Impresora", "Modo Nativo", eCadena, QString()},
      // Ours: the converted currency beside the prices.
      {"SIMBOLOCONVERSION", "Simbolo Moneda Convertida", "Conversion", eCadena, kSimboloConversion},
      {"DIVISORCONVERSION", "Divisor Moneda Convertida", "Conversion", eNumerico, kDivisorConversion},
      {"ACTIVARCONVERSION", "Conversion Activa", "Conversion", eNumerico, 1},
  };
  for (const auto& o : tabla) {
    // The call gets a copy, so whatever it does with its argument cannot reach the const table.
    QVariant valor = o.predeterminado;
    opciones->RegistrarOpcion_Modulo(SeccionOpciones(), QString::fromUtf8(o.clave), QString::fromUtf8(o.descripcion),
                                     QString::fromUtf8(o.grupo), o.tipo, valor, false);
  }
}

// --- Converted currency.

QString clsEtiquetas::SimboloBsF() const {
  clsOpcionManager* opciones = app_ ? app_->clsOpcionManager() : nullptr;
  if (!opciones) return kSimboloConversion;
  QString texto;
  QVariant numero;
  if (!opciones->GetOpcionModulo(SeccionOpciones(), OpcionSimboloConversion(), texto, numero)) return kSimboloConversion;
  // A stored empty text is returned as it is, and the converted amounts then carry no symbol. The
  // usual symbol stands in only for a missing store or option.
  return texto;
}

bool clsEtiquetas::ConversionActiva() const {
  clsOpcionManager* opciones = app_ ? app_->clsOpcionManager() : nullptr;
  // A missing store counts as on, like a missing option below, in line with the registered default
  // of 1.
  if (!opciones) return true;
  QString texto;
  QVariant numero;
  if (!opciones->GetOpcionModulo(SeccionOpciones(), OpcionActivarConversion(), texto, numero)) return true;
  return numero.toInt() != 0;
}

// With the usual divisor of 1000, an amount of 2500.00 becomes 2.50. The option is read again on
// each call. If dividir gives no quotient the result is a zero amount.
Monto clsEtiquetas::MontoBsF(const Monto& monto) const {
  qint64 divisor = kDivisorConversion;
  if (clsOpcionManager* opciones = app_ ? app_->clsOpcionManager() : nullptr) {
    QString texto;
    QVariant numero;
    bool ok = false;
    if (opciones->GetOpcionModulo(SeccionOpciones(), OpcionDivisorConversion(), texto, numero)) {
      const qint64 n = numero.toLongLong(&ok);
      // A divisor that is not a positive whole number keeps the usual one.
      if (ok && n > 0) divisor = n;
    }
  }
  // Exact quotient, rounded half to even to the four decimals.
  return monto.dividir(divisor).value_or(Monto());
}

// --- Questions.

bool clsEtiquetas::PromptNaturaleza() {
  if (!preguntaOpciones_) return false;
  const qint32 r = preguntaOpciones_(QStringLiteral("Tipo de etiquetas a configurar"),
                                     {QStringLiteral("Etiquetas de articulos"), QStringLiteral("Etiquetas de servicio")},
                                     1);
  // The answer is the position in the list above, counted from 1. Any other number leaves
  // mNaturalezaEtiqueta as it was and returns false.
  if (r == 1) {
    mNaturalezaEtiqueta = eItem;
    return true;
  }
  if (r == 2) {
    mNaturalezaEtiqueta = eNumeroSimple;
    return true;
  }
  return false;
}

bool clsEtiquetas::VentanaImprimirEtiquetas(qint32& Copias, QString& Precio, qint32& Pred, qint32& Formato,
                                            bool& BuscarImprimirTalla, bool SoloModoNativo) {
  qint32 modo = 0;
  // Native-only callers skip the question and keep modo at 0. When the question is cancelled or
  // not set, mModoImpresion goes back to 0, so the mode of an earlier job does not linger.
  if (!SoloModoNativo) {
    if (!preguntaModo_ || !preguntaModo_(modo)) {
      mModoImpresion = 0;
      return false;
    }
  }
  // Set before the dialog runs, because IniciarImpresion later picks the printer by it. It keeps
  // this value even when the dialog is cancelled.
  mModoImpresion = modo;
  const DialogoImpresion& dialogo = modo == 1 ? dialogoGrafico_ : dialogoNativo_;
  if (!dialogo) return false;
  return dialogo(Copias, Precio, Pred, Formato, BuscarImprimirTalla);
}

// --- Records.

QString clsEtiquetas::MascaraMoneda() const {
  if (app_) {
    const QString m = app_->DefaultMascaraMoneda().toString();
    if (!m.isEmpty()) return m;
  }
  return kMascaraComun;
}

QString clsEtiquetas::Simbolo() const {
  IDatosMonedas* monedas = app_ ? app_->clsDatosMonedas() : nullptr;
  if (!monedas) return {};
  // Ends in one space so that it can be put straight before an amount. Without currency data the
  // result is an empty text.
  return monedas->Simbolo().trimmed() + QLatin1Char(' ');
}

// The caller supplies the item, unit, capa, price list and size number; the rest is filled in
// here. Two flags decide the ending: conPrecio says that a price was found, encontrado that its
// tax is settled too. Without a price the amounts are emptied and the result is false. With a
// price but no tax the amounts lose their symbol and the result is still false. Only with both is
// it true.
bool clsEtiquetas::CompletarCamposEtiqueta(typeEtiquetasAImprimir& Etiq, const QString& AgregarAlInicio_Descripcion) {
  // A label of this nature has no item to look up: the text handed in becomes its description, and
  // the price fields are not touched.
  if (mNaturalezaEtiqueta == eNumeroSimple) {
    Etiq.Descripcion = AgregarAlInicio_Descripcion;
    return true;
  }
  const QString simbolo = Simbolo();
  const QString mascara = MascaraMoneda();
  const auto dinero = [&](const Monto& m) { return FormatoValores::formatear(m, mascara); };

  clsDB* db = app_ ? app_->clsDB() : nullptr;
  clsSQLSyntaxEngine* s = app_ ? app_->clsSQLSyntaxEngine() : nullptr;
  bool encontrado = false;
  bool conPrecio = false;

  clsRecordset item;
  // A failed query or an unknown item skips the whole block, so conPrecio stays false and the
  // amounts are emptied further down.
  if (db && s &&
      db->AbrirRs(item, QStringLiteral("SELECT * FROM Items WHERE idItem = ") + s->Strg(Etiq.idItem)) && !item.Eof()) {
    Etiq.Descripcion = AgregarAlInicio_Descripcion + item.Texto(QStringLiteral("Descripcion"));
    Etiq.idMarca = item.Texto(QStringLiteral("idMarca"));
    Etiq.TituloPatronCantidad.clear();
    const qint32 clase = item.Valor(QStringLiteral("ClaseI")).toInt();

    if (Etiq.CodigoPatron > 0) {
      clsRecordset patron;
      // The LEFT JOIN returns a row even for an item without a pattern, with the pattern columns
      // null. That is why idPatron is tested as well as Eof.
      if (db->AbrirRs(patron, QStringLiteral("SELECT CantidadesPatrones.* FROM Items LEFT JOIN CantidadesPatrones ON "
                                             "Items.idPatron = CantidadesPatrones.idPatron WHERE Items.idItem = ") +
                                  s->Strg(Etiq.idItem) + QStringLiteral(";")) &&
          !patron.Eof() && !patron.Texto(QStringLiteral("idPatron")).isEmpty()) {
        // The size columns are numbered with two digits: 7 gives T07 and 12 gives T12. A number
        // without a column leaves the title empty, as cleared above.
        const QString columna = QStringLiteral("T%1").arg(Etiq.CodigoPatron, 2, 10, QLatin1Char('0'));
        if (patron.ExisteCampo(columna)) Etiq.TituloPatronCantidad = patron.Texto(columna);
      }
    }

    PeticionPrecio p;
    p.idItem = Etiq.idItem;
    p.idLista = Etiq.idListaPrecios;
    p.ForzarLista = true;
    p.AvisarErrorAbriendo = true;
    p.AvisarErrorNoPrecio = true;
    p.OverrideVigencia = true;
    // The unit the label is for: a box is priced as a box.
    p.Unidad = Etiq.idUnidad;
    p.Capa = Etiq.idCapa;
    // Success alone is not enough, since the request can come back marked as having no price in
    // the list. app_ needs no test here because db is null without it.
    if (app_->UbicarPrecio(p) && !p.NoTienePrecioEnLista) {
      conPrecio = true;
      Etiq.PrecioSinImpuesto = p.Precio;
      Etiq.ExentoDeImpuesto = p.Exento;
      Etiq.PrecioSinImpuestoC = simbolo + dinero(Etiq.PrecioSinImpuesto);
      // An exempt item needs no rate: both prices are equal and the tax is zero. The tax texts are
      // cleared because the record may still hold those of an earlier fill, and the label counts
      // as complete.
      if (Etiq.ExentoDeImpuesto) {
        Etiq.PrecioConImpuesto = Etiq.PrecioSinImpuesto;
        Etiq.Impuesto = Monto();
        Etiq.AlicuotaImpuesto = Monto();
        Etiq.TituloImpuesto.clear();
        Etiq.AlicuotaImpuestoC.clear();
        encontrado = true;
      } else {
        QString idImpuesto, siglas, denominacion;
        TasaImpuesto tasa, desglose;
        bool predeterminado = false;
        // The tax of the item's own class.
        qint32 claseImpuesto = clase;
        if (app_->ImpuestoActual(idImpuesto, siglas, tasa, predeterminado, true, claseImpuesto, desglose,
                                 denominacion)) {
          Etiq.TituloImpuesto = siglas;
          Etiq.AlicuotaImpuesto = tasa.aMonto();
          // The rate is a fraction: with 0.16 and the abbreviation I.V.A. the text is IVA 16%. The
          // dots are dropped only here; TituloImpuesto keeps them.
          Etiq.AlicuotaImpuestoC = QString(siglas).remove(QLatin1Char('.')) + QLatin1Char(' ') +
                                   FormatoValores::formatear(tasa.aMonto() * 100, QStringLiteral("0")) +
                                   QLatin1Char('%');
          // The total is the sum of the price and this tax amount, so the printed figures add up:
          // 10.00 at 0.16 gives 1.60 and 11.60.
          Etiq.Impuesto = Etiq.PrecioSinImpuesto * tasa;
          Etiq.PrecioConImpuesto = Etiq.PrecioSinImpuesto + Etiq.Impuesto;
          encontrado = true;
        }
      }
      Etiq.PrecioConImpuestoC = simbolo + dinero(Etiq.PrecioConImpuesto);
      Etiq.ImpuestoC = simbolo + dinero(Etiq.Impuesto);
      // The discount is a fraction of the price: 0.25 turns 40.00 into 30.00. It is taken from the
      // price without tax and from the price with tax separately. Zero or less means no discount,
      // and its texts are emptied so that none of an earlier fill is printed.
      if (mDescuentoAlicuota > Monto()) {
        Etiq.DescuentoAlicuota = mDescuentoAlicuota;
        Etiq.DescuentoAlicuotaC = (mDescuentoAlicuota * 100).aTextoLocal() + QStringLiteral("% DE DESCUENTO:");
        Etiq.PrecioDescuentoSinImpuestoC =
            simbolo + dinero(Etiq.PrecioSinImpuesto - Etiq.PrecioSinImpuesto * mDescuentoAlicuota);
        Etiq.PrecioDescuentoConImpuestoC =
            simbolo + dinero(Etiq.PrecioConImpuesto - Etiq.PrecioConImpuesto * mDescuentoAlicuota);
      } else {
        Etiq.DescuentoAlicuota = Monto();
        Etiq.DescuentoAlicuotaC.clear();
        Etiq.PrecioDescuentoSinImpuestoC.clear();
        Etiq.PrecioDescuentoConImpuestoC.clear();
      }
    }
  }

  if (!conPrecio) {
    // No price: nothing that looks like one is printed (a zero would be
    // read as the price).
    Etiq.PrecioSinImpuesto = Etiq.Impuesto = Etiq.AlicuotaImpuesto = Etiq.PrecioConImpuesto = Monto();
    Etiq.PrecioSinImpuestoC.clear();
    Etiq.AlicuotaImpuestoC.clear();
    Etiq.ImpuestoC.clear();
    Etiq.PrecioConImpuestoC.clear();
    Etiq.DescuentoAlicuotaC.clear();
    Etiq.PrecioDescuentoSinImpuestoC.clear();
    Etiq.PrecioDescuentoConImpuestoC.clear();
    Etiq.PrecioSinImpuesto2 = Etiq.PrecioConImpuesto2 = Monto();
    Etiq.PrecioSinImpuestoC2.clear();
    Etiq.PrecioConImpuestoC2.clear();
    return false;
  }
  // Reached with a price when ImpuestoActual gave no tax. ImprimirSimpleItem drops such a label
  // because the result is false; the texts matter to a caller that goes on regardless.
  if (!encontrado) {
    // Price without tax: the plain amounts, without symbol.
    Etiq.PrecioSinImpuestoC = dinero(Etiq.PrecioSinImpuesto);
    Etiq.AlicuotaImpuestoC = dinero(Etiq.AlicuotaImpuesto);
    Etiq.ImpuestoC = dinero(Etiq.Impuesto);
    Etiq.PrecioConImpuestoC = dinero(Etiq.PrecioConImpuesto);
  }
  // Done last because it starts from the amounts settled above. When it is off, the second set of
  // fields is emptied so that nothing of an earlier fill remains.
  if (ConversionActiva()) {
    const QString simboloBsF = SimboloBsF();
    Etiq.PrecioSinImpuesto2 = MontoBsF(Etiq.PrecioSinImpuesto);
    Etiq.PrecioConImpuesto2 = MontoBsF(Etiq.PrecioConImpuesto);
    // SimboloBsF adds no space, unlike Simbolo, so the amount follows the symbol directly. The
    // mask is the one of the main currency.
    Etiq.PrecioSinImpuestoC2 = simboloBsF + dinero(Etiq.PrecioSinImpuesto2);
    Etiq.PrecioConImpuestoC2 = simboloBsF + dinero(Etiq.PrecioConImpuesto2);
  } else {
    Etiq.PrecioSinImpuesto2 = Etiq.PrecioConImpuesto2 = Monto();
    Etiq.PrecioSinImpuestoC2.clear();
    Etiq.PrecioConImpuestoC2.clear();
  }
  return encontrado;
}

bool clsEtiquetas::MostrarVistaPrevia(const DocumentoReporte& documento) {
  // A preview that is not set and one that returns false end alike, with the message below.
  if (vistaPrevia_ && vistaPrevia_(documento)) return true;
  ServicioMensajes::MsgBox(QStringLiteral("No hay ninguna impresora instalada en este equipo y la vista previa de las "
                                          "etiquetas no está disponible."),
                           vb::OKOnly | vb::Exclamation);
  return false;
}

bool clsEtiquetas::IniciarImpresion() {
  // Seen in the preview when the user asked so: the printer's language of
  // native labels means nothing there, they are drawn in the general layout.
  if (std::exchange(vistaPedida_, false))
    return mModoImpresion == 0 ? ImpresionGraficaEtiquetas(*this).VistaPreviaGeneral()
                               : ImpresionGraficaEtiquetas(*this).VistaPrevia();
  if (mModoImpresion == 0) return impresionNativa_ ? impresionNativa_(*this) : false;
  if (mModoImpresion == 1) return impresionGrafica_ ? impresionGrafica_(*this) : false;
  // Any mode other than 0 and 1 starts nothing.
  return false;
}

// Prints labels of one item from start to end: settles unit and capa, asks for the print settings,
// completes the record, then queues and prints it. vidUnidad and vidCapa are references, so the
// values found here reach the caller even if the job is cancelled afterwards.
void clsEtiquetas::ImprimirSimpleItem(QString& vidItem, QString& vidUnidad, QString& vidCapa, qint32 CodigoPatron) {
  if (!app_) return;
  if (vidUnidad.isEmpty()) vidUnidad = app_->UnidadPrincipalItem(vidItem);
  if (vidUnidad.isEmpty()) return;
  // The unit has to be known by now, because the capa is asked for that unit.
  if (vidCapa.isEmpty()) vidCapa = app_->SolicitarCapa(vidItem, app_->Compania_Inventario(), vidUnidad);
  if (vidCapa.isEmpty()) return;
  typeEtiquetasAImprimir r;
  r.idItem = vidItem;
  r.idCapa = vidCapa;
  r.idUnidad = vidUnidad;
  r.DescuentoAlicuota = mDescuentoAlicuota;
  r.CodigoPatron = CodigoPatron;
  qint32 pred = 1;
  // The size option starts on when a size number was given. The dialog may switch it off, and the
  // number is then reset to 0 so that no size title is looked up.
  bool tallas = CodigoPatron >= 1;
  // The dialog writes copies, price list and format straight into the record.
  if (!VentanaImprimirEtiquetas(r.Repetir, r.idListaPrecios, pred, r.Formato, tallas, false)) return;
  if (!tallas) r.CodigoPatron = 0;
  // This has to follow the dialog, because the price comes from the list chosen there. The queue
  // is emptied only after the record is complete, so a cancelled or failed label leaves the
  // earlier queue intact.
  if (!CompletarCamposEtiqueta(r)) return;
  Cola_Vaciar();
  Cola_AgregarEtiqueta(r);
  IniciarImpresion();
}

bool clsEtiquetas::ObtenerBarcodeCapa(const QString& inventario, const QString& item, const QString& unidad,
                                      const QString& capa, QString& barcode) {
  clsDB* db = app_ ? app_->clsDB() : nullptr;
  clsSQLSyntaxEngine* s = app_ ? app_->clsSQLSyntaxEngine() : nullptr;
  if (!db || !s) return false;
  clsRecordset rs;
  // barcode is written only when a row is found; on false it keeps the caller's value. If several
  // rows match, the first one counts.
  if (!db->AbrirRs(rs, QStringLiteral("SELECT CapaBarcode FROM ItemsUnidadesInvCapas WHERE Inv = ") + s->Strg(inventario) +
                           QStringLiteral(" AND idItem = ") + s->Strg(item) + QStringLiteral(" AND idUnidad = ") +
                           s->Strg(unidad) + QStringLiteral(" AND ItemCapaCodigo = ") + s->Strg(capa) +
                           QStringLiteral(" AND CapaBarcode IS NOT NULL")) ||
      rs.Eof())
    return false;
  barcode = rs.Texto(QStringLiteral("CapaBarcode"));
  return true;
}

// --- Generated barcodes.

void clsEtiquetas::MantenerAlternosPatrones(const QString& vidItem) {
  clsDB* db = app_ ? app_->clsDB() : nullptr;
  clsSQLSyntaxEngine* s = app_ ? app_->clsSQLSyntaxEngine() : nullptr;
  if (!db || !s) return;
  QString sql = QStringLiteral("SELECT idItem, idPatron, UsarPatronDesde, UsarPatronHasta FROM Items");
  if (!vidItem.isEmpty()) sql += QStringLiteral(" WHERE idItem = ") + s->Strg(vidItem);
  clsRecordset rs;
  if (!db->AbrirRs(rs, sql)) return;
  // Read the whole list first: the codes are made afterwards.
  struct Fila {
    QString item;
    bool conPatron;
    qint32 desde, hasta;
  };
  QList<Fila> filas;
  for (; !rs.Eof(); rs.MoveNext())
    filas.append({rs.Texto(QStringLiteral("idItem")), !rs.Texto(QStringLiteral("idPatron")).isEmpty(),
                  rs.Valor(QStringLiteral("UsarPatronDesde")).toInt(), rs.Valor(QStringLiteral("UsarPatronHasta")).toInt()});
  for (const Fila& f : filas) {
    if (f.conPatron) {
      // The range is cut to sizes 1 to 36: from 0 to 40 gives 36 codes, from 5 to 8 gives four. An
      // end of 0 or one below the start gives none.
      for (qint32 c = qMax(1, f.desde); c <= qMin(36, f.hasta); ++c) ObtenerAlternoPatron(f.item, c);
    } else {
      ObtenerAlternoPatron(f.item, 0);
    }
  }
}

// leido tells two kinds of false apart: with true the query worked and there is no code, so one
// may be created; with false nothing is known. The caller must have checked the application,
// database and syntax engine, as ObtenerAlternoPatron does.
bool clsEtiquetas::LeerAlternoPatron(const QString& item, qint32 celda, QString& codigo, bool& leido) {
  clsDB* db = app_->clsDB();
  clsSQLSyntaxEngine* s = app_->clsSQLSyntaxEngine();
  QString sql = QStringLiteral("SELECT * FROM Barcodes WHERE idItem=") + s->Strg(item) + QStringLiteral(" AND Sistema=") +
                s->sTrue();
  // Cell 0 adds no filter, so any system code of the item matches, one made for a size included.
  if (celda >= 1) sql += QStringLiteral(" AND RotuloCantidad = ") + QString::number(celda);
  sql += QStringLiteral(";");
  clsRecordset rs;
  leido = db->AbrirRs(rs, sql);
  if (!leido || rs.Eof()) return false;
  codigo = rs.Texto(QStringLiteral("Barcode"));
  return true;
}

// Returns the stored system code, creating it when there is none. On every failure the item's own
// id is returned instead.
QString clsEtiquetas::ObtenerAlternoPatron(const QString& item, qint32 celda) {
  if (!app_ || !app_->clsDB() || !app_->clsSQLSyntaxEngine()) return item;
  QString codigo;
  bool leido = false;
  if (LeerAlternoPatron(item, celda, codigo, leido)) return codigo;
  // The query itself failed, so a code may well exist; creating another one now could give the
  // cell two.
  if (!leido) return item;
  // Made (by us or, at the same moment, by another station): read it back.
  if (CrearAlternoPatron(item, celda) && LeerAlternoPatron(item, celda, codigo, leido)) return codigo;
  return item;
}

quint32 clsEtiquetas::NumeroAleatorio() {
  // azar_ replaces the system generator when set. The remainder keeps its numbers in the same
  // range, 0 to 99999999: 123456789 becomes 23456789.
  if (azar_) return azar_() % 100000000u;
  return QRandomGenerator::system()->bounded(100000000u);
}

// Inserts random codes and lets the unique index refuse a duplicate, since a check beforehand
// would leave a gap for another station. True means that the cell has a code, not that it is the
// one made here, so the caller has to read it back.
bool clsEtiquetas::CrearAlternoPatron(const QString& item, qint32 celda) {
  clsDB* db = app_->clsDB();
  clsSQLSyntaxEngine* s = app_->clsSQLSyntaxEngine();
  for (int intento = 0; intento < kIntentosAlterno; ++intento) {
    // Padding with zeros keeps the code at eight digits: 4711 becomes 00004711.
    const QString codigo = QStringLiteral("%1").arg(NumeroAleatorio(), 8, 10, QLatin1Char('0'));
    QString sql;
    if (celda >= 1)
      sql = QStringLiteral("INSERT INTO Barcodes (idItem, Barcode, Sistema, RotuloCantidad) VALUES (") + s->Strg(item) +
            s->Sep() + s->Strg(codigo) + s->Sep() + s->sTrue() + QStringLiteral(", ") + QString::number(celda) +
            QStringLiteral(");");
    else
      sql = QStringLiteral("INSERT INTO Barcodes (idItem, Barcode, Sistema) VALUES (") + s->Strg(item) + s->Sep() +
            s->Strg(codigo) + s->Sep() + s->sTrue() + QStringLiteral(");");
    qint32 afectados = 0;
    // The database's own message is switched off because a refused code is expected and leads to
    // another try. The user gets one message, after the last attempt.
    if (db->EjecutarSQL(sql, &afectados, {.avisarError = false}) && afectados == 1) return true;
    // The code may be another item's, or another station may just have
    // made this cell's code (the unique index refused ours): look again.
    QString existente;
    bool leido = false;
    if (LeerAlternoPatron(item, celda, existente, leido)) return true;
    // If even the reading fails, the trouble is not the code chosen, and further attempts would
    // fail as well.
    if (!leido) break;
  }
  ServicioMensajes::MsgBox(QStringLiteral("No se pudo crear el código de barras alterno del artículo ") + item +
                               (celda >= 1 ? QStringLiteral(" (talla %1)").arg(celda) : QString()) +
                               QStringLiteral(". Verifique la conexión con la base de datos e intente de nuevo."),
                           vb::OKOnly | vb::Exclamation);
  return false;
}

// --- Graphic labels.

void clsEtiquetas::ControlBarcode(BarcodeRenderer* control) {
  // Null brings back the engine's own renderer. A control passed in stays the caller's: only its
  // pointer is kept, so it must live until it is replaced or no longer used.
  mControlBarcode = control ? control : controlPropio_.get();
}

BarcodeRenderer* clsEtiquetas::ControlBarcode() const { return mControlBarcode; }

void clsEtiquetas::PintarEtiqueta(BarcodeRenderer& BCodeControl, LabelSurface& Objeto, float X, float Y,
                                  float AnchoMaximo, float AlturaMaxima, const QString& Titulo, const QString& bCode,
                                  const QString& bCodeOriginal, bool RectanguloPrueba, bool ConPrecio,
                                  const Monto& Precio, bool EsAlterno, bool PendienteNP, qint32 Formato,
                                  bool OptimizarCodigoBarrasNumericas, const QString& Talla, bool ConBsF,
                                  float TamanoFuenteNormal, float TamanoFuenteGrande, float TamanoFuenteMini,
                                  const QString& NombreFuente, const QString& Capa) {
  // The drawing object is made for this one call, so it carries no state of its own over to the
  // next label.
  DibujoEtiqueta(*this).PintarEtiqueta(BCodeControl, Objeto, X, Y, AnchoMaximo, AlturaMaxima, Titulo, bCode,
                                       bCodeOriginal, RectanguloPrueba, ConPrecio, Precio, EsAlterno, PendienteNP,
                                       Formato, OptimizarCodigoBarrasNumericas, Talla, ConBsF, TamanoFuenteNormal,
                                       TamanoFuenteGrande, TamanoFuenteMini, NombreFuente, Capa);
}

void clsEtiquetas::PutParagraph(LabelSurface& Objeto, float ParagraphLeft, float ParagraphTop, float ParagraphWidth,
                                float ParagraphHeight, const QString& Text) {
  DibujoEtiqueta(*this).PutParagraph(Objeto, ParagraphLeft, ParagraphTop, ParagraphWidth, ParagraphHeight, Text);
}

void clsEtiquetas::PendienteNuevaPagina(float& /*PosicionX*/, float& PosicionY) {
  // Only the vertical position goes to the callback; the horizontal one is left as it is. Without
  // a callback nothing happens.
  if (paginaPendiente_) paginaPendiente_(PosicionY);
}

void clsEtiquetas::PendienteNuevaPagina() {
  // For callers that track no position: the callback gets a Y of 0, and whatever it sets is
  // dropped.
  float x = 0, y = 0;
  PendienteNuevaPagina(x, y);
}
