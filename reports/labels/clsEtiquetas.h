#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "numeros/Monto.h"
#include "typeEtiquetasAImprimir.h"
#include "typeModoImpresionEtiquetas.h"
#include "typeModoImpresionEtiquetasN.h"

class BarcodeRenderer;
class IAplicacion;
class LabelSurface;
struct DocumentoReporte;

// The label engine of the report library: the one object through which the
// program and the library's own windows print item labels and
// simple-number (service) labels. It keeps the label settings in the option
// store, knows where the three label definition files lie, holds the print
// queue, completes label records from the database and keeps the generated
// barcodes of the cells of size patterns.
//
// Drawing, pages, the definition files, native printing and the windows
// are other classes of this folder and of its ui/ folder; they reach the
// engine through the hooks below (the print dialogs, the mode question and
// the two printing routines), so the engine stays free of widgets.
class clsEtiquetas {
 public:
  enum eNaturalezaEtiqueta : qint32 { eItem = 0, eNumeroSimple = 1 };
  enum enumFormatoEtiquetas : qint32 {
    eFormatoEtiquetasGenerico = 0,
    eFormatoEtiquetasHablador = 1,
    eFormatoEtiquetasManufactura = 2,
    eFormatoEtiquetasSoloPrecio = 3,
  };

  // The section of the option store the label settings live in.
  static QString SeccionOpciones() { return QStringLiteral("ETIQUETAS"); }
  // Our own options of the converted currency printed beside prices
  // (section "ETIQUETAS"): its symbol, the divisor from the local amount and
  // whether converted prices are filled at all.
  static QString OpcionSimboloConversion() { return QStringLiteral("SIMBOLOCONVERSION"); }
  static QString OpcionDivisorConversion() { return QStringLiteral("DIVISORCONVERSION"); }
  static QString OpcionActivarConversion() { return QStringLiteral("ACTIVARCONVERSION"); }

  // At most this many codes are drawn for one generated barcode before the
  // engine gives up and says so.
  static constexpr int kIntentosAlterno = 100;

  // `carpetaDatosComun` is the installation's common data folder (the three
  // definition files lie there). The engine registers its options in the
  // application's option store, when there is one.
  clsEtiquetas(IAplicacion* aplicacion, const QString& carpetaDatosComun);
  ~clsEtiquetas();
  clsEtiquetas(const clsEtiquetas&) = delete;
  clsEtiquetas& operator=(const clsEtiquetas&) = delete;

  // The definition files, shared by every engine of the process; set
  // whenever an engine is created.
  static QString RutaEtiquetasW();
  static QString RutaEtiquetasN();
  static QString RutaEtiquetasNServ();

  eNaturalezaEtiqueta NaturalezaEtiqueta() const { return mNaturalezaEtiqueta; }
  void NaturalezaEtiqueta(eNaturalezaEtiqueta v) { mNaturalezaEtiqueta = v; }

  // The barcode renderer graphic labels draw through; the engine's own
  // until a caller hands another (null goes back to the engine's own).
  void ControlBarcode(BarcodeRenderer* control);
  BarcodeRenderer* ControlBarcode() const;

  qint32 ModoImpresion() const { return mModoImpresion; }
  void ModoImpresion(qint32 v) { mModoImpresion = v; }
  QDateTime FechaEtiqueta() const { return mFechaEtiqueta; }
  void FechaEtiqueta(const QDateTime& v) { mFechaEtiqueta = v; }
  Monto DescuentoAlicuota() const { return mDescuentoAlicuota; }
  void DescuentoAlicuota(const Monto& v) { mDescuentoAlicuota = v; }

  // Asks which labels to configure: true when chosen (item labels or
  // service labels), false when cancelled (the nature then stays).
  bool PromptNaturaleza();

  // Chooses the print mode (native without a question when `SoloModoNativo`)
  // and shows that mode's print dialog; the dialog's choices come back in
  // the arguments. False when the question or the dialog was cancelled.
  bool VentanaImprimirEtiquetas(qint32& Copias, QString& Precio, qint32& Pred, qint32& Formato,
                                bool& BuscarImprimirTalla, bool SoloModoNativo = false);

  // --- Records and queue.
  // Completes a record from the database; true when the item, its price
  // and its tax were found (always for simple-number labels).
  bool CompletarCamposEtiqueta(typeEtiquetasAImprimir& Etiq, const QString& AgregarAlInicio_Descripcion = {});
  void Cola_AgregarEtiqueta(const typeEtiquetasAImprimir& Nuevo) { mColaEtiquetas.append(Nuevo); }
  void Cola_Vaciar() { mColaEtiquetas.clear(); }
  const QList<typeEtiquetasAImprimir>& ColaEtiquetas() const { return mColaEtiquetas; }
  // Prints the queue in the current mode (0 native, 1 graphic, any other
  // nothing); the queue stays. False when the mode's printing failed or is
  // not there.
  bool IniciarImpresion();
  // One item's label, asking the print dialog first.
  void ImprimirSimpleItem(QString& vidItem, QString& vidUnidad, QString& vidCapa, qint32 CodigoPatron = 0);
  // The cost layer's own barcode; false (and `barcode` unchanged) when it
  // has none.
  bool ObtenerBarcodeCapa(const QString& inventario, const QString& item, const QString& unidad,
                          const QString& capa, QString& barcode);

  // --- Configuration windows. Only a user with the label configuration
  // right (25025 of "REPORTES") reaches them.
  // The graphic page window; true when the user accepted a stored page.
  bool VentanaConfiguracionEtiquetas();
  // The native template list of the current nature.
  void VentanaConfiguracionEtiquetasNativo();
  // Which print modes are active (refused without a word when the right is
  // missing).
  void FormConfigurar();
  // Whether the current user holds the configuration right; `avisar` says
  // so when not.
  bool PuedeConfigurar(bool avisar) const;

  // --- Definition files.
  // Writes the graphic page definition anew (atomically); false, after
  // saying so, when it could not be written or the user lacks the
  // configuration right (nothing is then written).
  bool GuardarConfiguracionEtiquetas(const typeModoImpresionEtiquetas& tModoImpresionEtiquetas);
  // Fills the record from the graphic page file; false (record unchanged)
  // when the file is missing or unreadable.
  bool CargarConfiguracionEtiqueta(typeModoImpresionEtiquetas& tModoImpresionEtiquetas, bool AvisarError = false);
  // The page an installation prints on until one is stored: an A4 sheet
  // of 3 × 8 labels of 63.5 × 33.9 mm (the common office label sheet),
  // on the system's default printer.
  static typeModoImpresionEtiquetas PaginaPredeterminada();
  // The page graphic printing uses: the stored one, or the default page
  // while none is stored (no file yet). False, record unchanged, when a
  // stored page cannot be read.
  bool CargarPaginaEnUso(typeModoImpresionEtiquetas& tModoImpresionEtiquetas);
  // The native definitions of labels of `naturaleza`: entry 0 stays empty,
  // the definitions are entries 1 to n. False (list unchanged) when the
  // file is missing or unreadable.
  bool CargarConfiguracionEtiquetaN(QList<typeModoImpresionEtiquetasN>& tModoImpresionEtiquetasN,
                                    eNaturalezaEtiqueta naturaleza, bool AvisarError = false);
  // The native definitions an installation prints with until a list of
  // `naturaleza` is stored: for service labels one EPL label of 50.8 ×
  // 25.4 mm (the order number as a barcode and the description) from the
  // template the program installs, on the system's default printer; none
  // for item labels. Entry 0 stays empty.
  static QList<typeModoImpresionEtiquetasN> DefinicionesNPredeterminadas(eNaturalezaEtiqueta naturaleza);
  // The template of the default service label, in the templates the
  // program installs.
  static QString PlantillaEtiquetaServicio() { return QStringLiteral("EtiquetaServicio_EPL2.txt"); }
  // The definitions in use: the stored list of `naturaleza`, or its
  // default list while none is stored (no file yet). False, list
  // unchanged, when a stored list cannot be read, or when none is stored
  // and the nature has no default list.
  bool CargarDefinicionesNEnUso(QList<typeModoImpresionEtiquetasN>& tModoImpresionEtiquetasN,
                                eNaturalezaEtiqueta naturaleza);
  // Writes entries 1 to n of the list into the file of `naturaleza`
  // (atomically, only with the configuration right).
  bool GuardarConfiguracionEtiquetasN(const QList<typeModoImpresionEtiquetasN>& tModoImpresionEtiquetasN,
                                      eNaturalezaEtiqueta naturaleza);
  // The native definition file of the current nature.
  QString NombreArchivoEtiquetaN() const { return NombreArchivoEtiquetaN(mNaturalezaEtiqueta); }
  static QString NombreArchivoEtiquetaN(eNaturalezaEtiqueta naturaleza);

  // --- Generated barcodes of size-pattern cells.
  // Makes sure the generated barcodes of one item (all items when empty)
  // exist: one per cell of the pattern range it uses, one for an item
  // without pattern.
  void MantenerAlternosPatrones(const QString& vidItem);
  // The generated barcode of that item and cell, created when missing; the
  // item code itself when none could be read or made.
  QString ObtenerAlternoPatron(const QString& item, qint32 celda);

  // --- Converted currency.
  QString SimboloBsF() const;
  // The amount in the converted currency: divided exactly, rounded half to
  // even to four decimals (1234.5678 gives 1.2346; 5 gives 0.005).
  Monto MontoBsF(const Monto& monto) const;
  bool ConversionActiva() const;

  // --- Hooks of the other label classes.
  // The mode question: 1 graphic, 0 native in `modo`; false when cancelled.
  using PreguntaModo = std::function<bool(qint32& modo)>;
  // A print dialog opener (graphic or native).
  using DialogoImpresion = std::function<bool(qint32& Copias, QString& Precio, qint32& Pred, qint32& Formato,
                                              bool& BuscarImprimirTalla)>;
  // A printing routine over the queue.
  using Impresion = std::function<bool(clsEtiquetas& motor)>;
  // A choice among options: 1 to n chosen, 0 cancelled.
  using PreguntaOpciones = std::function<qint32(const QString& titulo, const QStringList& opciones,
                                                qint32 predeterminada)>;
  // The draw of a random whole number in [0, 99999999].
  using Azar = std::function<quint32()>;
  void EstablecerPreguntaModo(PreguntaModo f) { preguntaModo_ = std::move(f); }
  void EstablecerDialogoGrafico(DialogoImpresion f) { dialogoGrafico_ = std::move(f); }
  void EstablecerDialogoNativo(DialogoImpresion f) { dialogoNativo_ = std::move(f); }
  void EstablecerImpresionGrafica(Impresion f) { impresionGrafica_ = std::move(f); }
  void EstablecerImpresionNativa(Impresion f) { impresionNativa_ = std::move(f); }
  void EstablecerPreguntaOpciones(PreguntaOpciones f) { preguntaOpciones_ = std::move(f); }
  void EstablecerAzar(Azar f) { azar_ = std::move(f); }
  // A configuration window over the engine (its result as the window's).
  using Ventana = std::function<bool(clsEtiquetas& motor)>;
  void EstablecerVentanaConfiguracion(Ventana f) { ventanaConfiguracion_ = std::move(f); }
  void EstablecerVentanaConfiguracionNativo(Ventana f) { ventanaConfiguracionNativo_ = std::move(f); }
  void EstablecerFormConfigurar(Ventana f) { formConfigurar_ = std::move(f); }

  IAplicacion* Aplicacion() const { return app_; }

  // Where labels go when the workstation has no printer: the report
  // service that handed the engine out shows them in its viewer (where
  // they can be exported to PDF). Its owner clears it when it ends.
  using VistaPrevia = std::function<bool(const DocumentoReporte& documento)>;
  void EstablecerVistaPrevia(VistaPrevia f, const void* dueno) {
    vistaPrevia_ = std::move(f);
    duenoVistaPrevia_ = dueno;
  }
  const void* DuenoVistaPrevia() const { return duenoVistaPrevia_; }
  // False, after saying why, when there is no viewer to show them in.
  bool MostrarVistaPrevia(const DocumentoReporte& documento);
  // The user asked, in the print dialog, to see the labels of the next
  // IniciarImpresion rather than print them.
  void PedirVistaPrevia(bool v) { vistaPedida_ = v; }
  bool VistaPreviaPedida() const { return vistaPedida_; }

  // --- Graphic labels (DibujoEtiqueta draws them).
  // One label at (X, Y), `AnchoMaximo` wide and `AlturaMaxima` high (twips)
  // in the layout `Formato`.
  void PintarEtiqueta(BarcodeRenderer& BCodeControl, LabelSurface& Objeto, float X, float Y, float AnchoMaximo,
                      float AlturaMaxima, const QString& Titulo, const QString& bCode, const QString& bCodeOriginal,
                      bool RectanguloPrueba = false, bool ConPrecio = false, const Monto& Precio = Monto(),
                      bool EsAlterno = false, bool PendienteNP = false, qint32 Formato = eFormatoEtiquetasGenerico,
                      bool OptimizarCodigoBarrasNumericas = true, const QString& Talla = QString(), bool ConBsF = false,
                      float TamanoFuenteNormal = 9, float TamanoFuenteGrande = 0, float TamanoFuenteMini = 0,
                      const QString& NombreFuente = QStringLiteral("Calibri"), const QString& Capa = QString());
  // Text word-wrapped into a rectangle, top left aligned.
  void PutParagraph(LabelSurface& Objeto, float ParagraphLeft, float ParagraphTop, float ParagraphWidth,
                    float ParagraphHeight, const QString& Text);
  // During graphic printing: when the printer's position has passed its
  // printable height, a new page starts and `PosicionY` becomes the top of
  // it. Outside a print run nothing happens.
  void PendienteNuevaPagina(float& PosicionX, float& PosicionY);
  void PendienteNuevaPagina();
  // The page check of the print run in progress (set by the page loop for
  // its run; empty outside one). True when a new page was started, with its
  // top in `PosicionY`.
  using PaginaPendiente = std::function<bool(float& PosicionY)>;
  void EstablecerPaginaPendiente(PaginaPendiente f) { paginaPendiente_ = std::move(f); }

 private:
  void RegistrarOpciones();
  // Writes a definition file; false, after saying so, when it failed.
  bool GuardarDefinicion(const QString& ruta, const QByteArray& documento);
  QString MascaraMoneda() const;
  QString Simbolo() const;
  // Reads the generated code of (item, cell); true and `codigo` when found,
  // false with `leido` false when the table could not be read.
  bool LeerAlternoPatron(const QString& item, qint32 celda, QString& codigo, bool& leido);
  bool CrearAlternoPatron(const QString& item, qint32 celda);
  quint32 NumeroAleatorio();

  IAplicacion* app_;
  eNaturalezaEtiqueta mNaturalezaEtiqueta = eItem;
  std::unique_ptr<BarcodeRenderer> controlPropio_;
  BarcodeRenderer* mControlBarcode = nullptr;
  PaginaPendiente paginaPendiente_;
  QList<typeEtiquetasAImprimir> mColaEtiquetas;
  qint32 mModoImpresion = 0;
  QDateTime mFechaEtiqueta;
  Monto mDescuentoAlicuota;

  PreguntaModo preguntaModo_;
  DialogoImpresion dialogoGrafico_;
  DialogoImpresion dialogoNativo_;
  Impresion impresionGrafica_;
  Impresion impresionNativa_;
  PreguntaOpciones preguntaOpciones_;
  Azar azar_;
  Ventana ventanaConfiguracion_;
  Ventana ventanaConfiguracionNativo_;
  Ventana formConfigurar_;
  VistaPrevia vistaPrevia_;
  const void* duenoVistaPrevia_ = nullptr;
  bool vistaPedida_ = false;
};
