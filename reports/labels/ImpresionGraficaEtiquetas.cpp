/*
 * Lays the engine's queue out on a page device and lets the engine paint each label at the
 * position worked out here. A run takes the page definition, reads one barcode per queued record,
 * converts the measures to twips, prepares the device and then enters dibujar, which printing and
 * preview share. Codes and queue are matched by index, so the queue must not change between
 * reading the codes and drawing. Printing turns into a preview when the device reports no printers
 * at all.
 */
#include "ImpresionGraficaEtiquetas.h"

#include <algorithm>

#include "BarcodeRenderer.h"
#include "DispositivoPaginasEtiquetas.h"
#include "DispositivoVistaEtiquetas.h"
#include "IAplicacion.h"
#include "LabelSurface.h"
#include "clsEtiquetas.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// Rounded factors: one inch, 25.4 mm, gives 1440.18 twips rather than 1440.
constexpr double kTwipsPorMilimetro = 56.7;
constexpr double kTwipsPorCentimetro = 567.0;

// The engine's page check points at this run's device while it lasts.
class PaginaDeLaCorrida {
 public:
  // The lambda holds the device by reference, so the device must outlive this object. It reports a
  // page change only once the surface's position has passed the printable height, and then moves y
  // to where the new page starts.
  PaginaDeLaCorrida(clsEtiquetas& motor, DispositivoPaginasEtiquetas& d) : motor_(motor) {
    motor_.EstablecerPaginaPendiente([&d](float& y) {
      LabelSurface& s = d.Superficie();
      if (!(s.CurrentY() > d.AltoImprimible())) return false;
      d.NuevaPagina();
      y = float(s.CurrentY());
      return true;
    });
  }
  // Runs on every way out of dibujar, so the engine never keeps a check that refers to a device
  // already gone.
  ~PaginaDeLaCorrida() { motor_.EstablecerPaginaPendiente({}); }
  PaginaDeLaCorrida(const PaginaDeLaCorrida&) = delete;
  PaginaDeLaCorrida& operator=(const PaginaDeLaCorrida&) = delete;

 private:
  clsEtiquetas& motor_;
};

}  // namespace

ImpresionGraficaEtiquetas::ImpresionGraficaEtiquetas(clsEtiquetas& motor) : motor_(motor) {}

QString ImpresionGraficaEtiquetas::DondeConfigurarPagina() {
  return QStringLiteral(
      "La página de las etiquetas se configura en «Emitir Reportes», botón «Configurar», opción «Configurar "
      "Etiquetas»: en la ventana «Configurar Impresión de Etiquetas», el botón «Configurar» del modo gráfico.");
}

QString ImpresionGraficaEtiquetas::MensajeSinImpresora(const QString& nombre) {
  // A name of blanks only counts as empty here.
  if (nombre.trimmed().isEmpty())
    return QStringLiteral("No hay una impresora predeterminada en el sistema para imprimir las etiquetas.") +
           QStringLiteral("\n\n") + DondeConfigurarPagina();
  return QStringLiteral("No se puede ubicar la impresora en el sistema") + QLatin1Char('\n') + nombre +
         QStringLiteral("\n\n") + DondeConfigurarPagina();
}

QString ImpresionGraficaEtiquetas::MensajeSinDefinicion() {
  return QStringLiteral(
             "No se pudo leer la configuración de página para imprimir etiquetas en modo gráfico. Configure la "
             "página de etiquetas e intente de nuevo.") +
         QStringLiteral("\n\n") + DondeConfigurarPagina();
}

double ImpresionGraficaEtiquetas::MilimetrosATwips(double longitud, bool enMilimetros) {
  return longitud * (enMilimetros ? kTwipsPorMilimetro : kTwipsPorCentimetro);
}

typeModoImpresionEtiquetas ImpresionGraficaEtiquetas::ConvertirMedidasATwips(const typeModoImpresionEtiquetas& d) {
  typeModoImpresionEtiquetas t = d;
  // The pointers reach into the copy, so the caller's definition keeps its units. A width of 5000
  // is 50 mm and becomes 2835 twips. Converting a result again would scale it twice, which is why
  // the public methods take unconverted measures and convert once.
  for (float* m : {&t.vOffSetX, &t.vOffSetY, &t.SeparacionVertical, &t.SeparacionHorizontal, &t.AnchoImpresion,
                   &t.AlturaImpresion})
    *m = float(MilimetrosATwips(double(*m) / 100.0));
  return t;
}

QSizeF ImpresionGraficaEtiquetas::TamanoPropio(const typeModoImpresionEtiquetas& t) {
  const int columnas = std::max(1, t.MaxColumnasPorPagina);
  const int filas = std::max(1, t.MaxFilasPorPagina);
  // The gap is counted after the last column and row too: a left margin of 100 and 3 columns of
  // 2000 with gaps of 50 give 100 + 3 * 2050 = 6250.
  return QSizeF(double(t.vOffSetX) + columnas * double(t.AnchoImpresion + t.SeparacionHorizontal),
                double(t.vOffSetY) + filas * double(t.AlturaImpresion + t.SeparacionVertical));
}

QStringList ImpresionGraficaEtiquetas::CodigosDeLaCola() {
  IAplicacion* app = motor_.Aplicacion();
  const QString inventario = app ? app->Compania_Inventario() : QString();
  QStringList codigos;
  // Exactly one entry is added per record, even an empty one, because dibujar looks the code up by
  // the record's index.
  for (const typeEtiquetasAImprimir& r : motor_.ColaEtiquetas()) {
    QString codigo;
    // A layer without a code of its own prints the code the caller chose.
    if (!motor_.ObtenerBarcodeCapa(inventario, r.idItem, r.idUnidad, r.idCapa, codigo) || codigo.isEmpty())
      codigo = r.Barcode;
    codigos << codigo;
  }
  return codigos;
}

bool ImpresionGraficaEtiquetas::cargar(typeModoImpresionEtiquetas& definicion) {
  // A fresh installation prints on the default page until one is stored.
  const bool cargada = cargador_ ? cargador_(definicion) : motor_.CargarPaginaEnUso(definicion);
  if (!cargada) ServicioMensajes::MsgBox(MensajeSinDefinicion(), vb::OKOnly | vb::Exclamation);
  return cargada;
}

bool ImpresionGraficaEtiquetas::ImprimirModoGrafico(DispositivoPaginasEtiquetas& dispositivo) {
  typeModoImpresionEtiquetas definicion;
  // cargar has already shown its message when it fails, so nothing more is said here.
  return cargar(definicion) && ImprimirModoGrafico(dispositivo, definicion);
}

bool ImpresionGraficaEtiquetas::VistaPrevia() {
  typeModoImpresionEtiquetas definicion;
  return cargar(definicion) && VistaPrevia(definicion);
}

bool ImpresionGraficaEtiquetas::VistaPreviaGeneral() {
  const QList<typeEtiquetasAImprimir> pedidas = motor_.ColaEtiquetas();
  motor_.Cola_Vaciar();
  // Each record is taken by value: the changed Formato goes into the queue while pedidas keeps the
  // original for the restoring below.
  for (typeEtiquetasAImprimir e : pedidas) {
    e.Formato = clsEtiquetas::eFormatoEtiquetasGenerico;
    motor_.Cola_AgregarEtiqueta(e);
  }
  const bool mostrada = VistaPrevia();
  // The queue stays the caller's, as it was.
  motor_.Cola_Vaciar();
  for (const typeEtiquetasAImprimir& e : pedidas) motor_.Cola_AgregarEtiqueta(e);
  return mostrada;
}

bool ImpresionGraficaEtiquetas::VistaPrevia(const typeModoImpresionEtiquetas& definicion) {
  const QStringList codigos = CodigosDeLaCola();
  DispositivoVistaEtiquetas vista;
  const typeModoImpresionEtiquetas t = ConvertirMedidasATwips(definicion);
  vista.Preparar(t, TamanoPropio(t));
  // dibujar ends the device's run before the document is asked for, so the last page is included.
  if (!dibujar(vista, t, codigos)) return false;
  return motor_.MostrarVistaPrevia(vista.Documento(QStringLiteral("Etiquetas")));
}

bool ImpresionGraficaEtiquetas::ImprimirModoGrafico(DispositivoPaginasEtiquetas& dispositivo,
                                                    const typeModoImpresionEtiquetas& definicion) {
  // Everything read from the database before the first page.
  const QStringList codigos = CodigosDeLaCola();

  // The printer must be found before Preparar sets the page up. The fallback hands over the
  // unconverted definition, since VistaPrevia does its own conversion.
  if (!dispositivo.UbicarImpresora(definicion.NombreImpresora)) {
    // No printer in the whole system: the labels are seen in the preview.
    if (!dispositivo.HayImpresoras()) return VistaPrevia(definicion);
    ServicioMensajes::MsgBox(MensajeSinImpresora(definicion.NombreImpresora), vb::OKOnly | vb::Exclamation);
    return false;
  }
  const typeModoImpresionEtiquetas t = ConvertirMedidasATwips(definicion);
  dispositivo.Preparar(t, TamanoPropio(t));
  return dibujar(dispositivo, t, codigos);
}

bool ImpresionGraficaEtiquetas::dibujar(DispositivoPaginasEtiquetas& dispositivo, const typeModoImpresionEtiquetas& t,
                                        const QStringList& codigos) {
  // A definition edited by hand to fewer than one column prints one.
  const int columnas = std::max(1, t.MaxColumnasPorPagina);
  // Zero or fewer rows per page means continuous paper: pages then change by height instead of by
  // row count.
  const bool continuo = t.MaxFilasPorPagina <= 0;
  const double pasoX = double(t.AnchoImpresion) + double(t.SeparacionHorizontal);
  const double pasoY = double(t.AlturaImpresion) + double(t.SeparacionVertical);

  PaginaDeLaCorrida pagina(motor_, dispositivo);
  LabelSurface& s = dispositivo.Superficie();
  BarcodeRenderer& control = *motor_.ControlBarcode();
  int filasEnPagina = 0;
  double y = t.vOffSetY;
  const QList<typeEtiquetasAImprimir> cola = motor_.ColaEtiquetas();
  for (qsizetype i = 0; i < cola.size(); ++i) {
    const typeEtiquetasAImprimir& r = cola[i];
    const QString& codigo = codigos[i];
    int copias = 0;
    // Every record starts on a row of its own. With 3 columns and Repetir 5 it fills one row, puts
    // 2 labels in the next and leaves the third place blank. The body runs at least once, so a
    // record with Repetir 0 draws nothing but still takes a row.
    do {
      // On a roll a label never straddles two pages: a row that would pass
      // the printable end starts whole at the top of the next page.
      if (continuo && filasEnPagina > 0 && y + double(t.AlturaImpresion) > dispositivo.AltoImprimible()) {
        // The test for rows already on the page stops a label taller than the page from asking for
        // a new page before the first row.
        dispositivo.NuevaPagina();
        y = s.CurrentY();
        filasEnPagina = 0;
      }
      double x = t.vOffSetX;
      for (int columna = 1; columna <= columnas && copias < r.Repetir; ++columna) {
        motor_.PintarEtiqueta(control, s, float(x), float(y), t.AnchoImpresion, t.AlturaImpresion,
                              r.idMarca + QLatin1Char(' ') + r.Descripcion, codigo, r.idItem, false,
                              !r.PrecioConImpuestoC.isEmpty(), r.PrecioConImpuesto, codigo != r.idItem, continuo,
                              r.Formato, true, r.TituloPatronCantidad, false, 9, 0, 0, QStringLiteral("Calibri"),
                              QString());
        ++copias;
        x += pasoX;
      }
      ++filasEnPagina;
      y += pasoY;
      if (!continuo) {
        // The page changes as soon as its last row is done, even if no label follows. This relies
        // on the device opening a requested page only when something is drawn on it.
        if (filasEnPagina >= t.MaxFilasPorPagina) {
          if (t.TrabajosSeparados)
            dispositivo.NuevoTrabajo();
          else
            dispositivo.NuevaPagina();
          y = t.vOffSetY;
          filasEnPagina = 0;
        }
      } else {
        // The engine's check may change the page through the function set by PaginaDeLaCorrida, so
        // y is read back afterwards.
        float px = 0, py = float(y);
        motor_.PendienteNuevaPagina(px, py);
        y = py;
      }
    } while (copias < r.Repetir);
  }
  return dispositivo.Terminar();
}
