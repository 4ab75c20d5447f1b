/*
 * Turns a kitchen ticket into text through a template, then sends it raw to a print queue or,
 * where the station lacks that queue, shows it on screen. Imprimir drives the work:
 * RutaImpresoraLocal settles the queue name, RutaPlantilla and Componer produce the text, and
 * envio_ or Vista delivers it. Colas and Vista are optional hooks, tested before use; ColasCups
 * and VistaReportes have the signatures to fill them. A ticket that cannot be delivered returns
 * false with the reason in razon.
 */
#include "restaurante/ImpresoraComandasCups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringConverter>
#include <QTextStream>

#include <algorithm>

#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "crudo/SpoolerCups.h"
#include "nucleo/Core.h"
#include "perifericos/IEnvioCrudoImpresora.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"

ImpresoraComandasCups::ImpresoraComandasCups(std::shared_ptr<IEnvioCrudoImpresora> envio, QString carpetaPlantillas,
                                             QString nombreEquipo)
    : envio_(std::move(envio)), carpeta_(std::move(carpetaPlantillas)), equipo_(std::move(nombreEquipo)) {}

// Reduces a share path on this computer to its bare queue name: with equipo CAJA1,
// "\\CAJA1\Cocina" loses "\\CAJA1", then the remaining backslash, and gives "Cocina". A path
// naming another host comes back unchanged.
QString ImpresoraComandasCups::RutaImpresoraLocal(const QString& ruta, const QString& equipo) {
  // With an empty name the pattern would hold no host at all, only the backslashes, so the path is
  // returned before it is built.
  if (equipo.trimmed().isEmpty()) return ruta;
  // "\\host" counts only where the host name ends: at a "\" or at the end
  // of the path, so "\\KITCHEN2\P1" is another computer's queue on KITCHEN.
  const QRegularExpression prefijo(QStringLiteral("\\\\\\\\") +
                                       QRegularExpression::escape(equipo.trimmed()) + QStringLiteral("(?=\\\\|$)"),
                                   QRegularExpression::CaseInsensitiveOption);
  if (!ruta.contains(prefijo)) return ruta;
  QString local = ruta;
  local.remove(prefijo);
  local.remove(QLatin1Char('\\'));
  return local.trimmed();
}

// An empty result means refusal, with razon set. For example, "bar\ticket.txt" becomes
// bar/ticket.txt under carpeta.
QString ImpresoraComandasCups::RutaPlantilla(const QString& carpeta, const QString& nombre, QString& razon) {
  // Names written on Windows use "\\" between folders.
  const QString n = QString(nombre.trimmed()).replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QStringList partes = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  // The colon test also catches drive-letter names on platforms where isAbsolutePath does not
  // count them as absolute. ".." is compared with whole path parts, so a file name that merely
  // contains two dots passes.
  if (n.isEmpty() || QDir::isAbsolutePath(n) || n.contains(QLatin1Char(':')) || partes.contains(QStringLiteral(".."))) {
    razon = QStringLiteral("La plantilla de comanda \"%1\" debe nombrarse dentro de la carpeta de plantillas").arg(nombre);
    return {};
  }
  return QDir(carpeta).filePath(partes.join(QLatin1Char('/')));
}

QString ImpresoraComandasCups::PlantillaSimple() {
  return QStringLiteral(
      "{TITULO} {COMANDA} - {AREA}\n{AMBIENTE}  Mesa {MESA}  Mesero {MESERO}\nCuenta {VENTA}  {FECHA} {HORA}\n"
      "{CANTIDAD} {DESCRIPCION}\n\n");
}

// Expands the template line by line. A line holding {CANTIDAD} or {DESCRIPCION} is repeated for
// each item, so two items give two output lines and a ticket without items gives none; other lines
// appear once.
QString ImpresoraComandasCups::Componer(const QString& plantilla, const ComandaCocina& comanda) {
  // Takes its text by value, so the template line stays intact for the next item. The two item
  // marks are left in place for the loop below.
  auto campos = [&](QString t) {
    t.replace(QStringLiteral("{TITULO}"), comanda.EsAnulacion ? QStringLiteral("ANULACION COMANDA") : QStringLiteral("COMANDA"));
    t.replace(QStringLiteral("{COMANDA}"), QString::number(comanda.idComanda));
    t.replace(QStringLiteral("{VENTA}"), QString::number(comanda.idVenta));
    t.replace(QStringLiteral("{AREA}"), comanda.idAreaComanda);
    t.replace(QStringLiteral("{AMBIENTE}"), comanda.Ambiente);
    t.replace(QStringLiteral("{MESA}"), comanda.Mesa);
    t.replace(QStringLiteral("{MESERO}"), comanda.Mesero);
    t.replace(QStringLiteral("{FECHA}"), comanda.Creada.toString(QStringLiteral("dd/MM/yyyy")));
    t.replace(QStringLiteral("{HORA}"), comanda.Creada.toString(QStringLiteral("HH:mm")));
    return t;
  };
  QString salida;
  // Dropping carriage returns first makes templates with Windows and Unix line ends split alike.
  const QStringList lineas = QString(plantilla).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    const QString& l = lineas[i];
    const bool fin = i + 1 == lineas.size();
    if (l.contains(QStringLiteral("{CANTIDAD}")) || l.contains(QStringLiteral("{DESCRIPCION}"))) {
      for (const ComandaCocina::Renglon& r : comanda.Renglones) {
        QString t = campos(l);
        t.replace(QStringLiteral("{CANTIDAD}"), r.Cant.toString());
        // Replaced after the ticket fields, so braces inside an item's description are not
        // expanded as ticket fields. A CRLF in it becomes a space to keep the item on its line.
        t.replace(QStringLiteral("{DESCRIPCION}"), QString(r.Descripcion).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        salida += t + QLatin1Char('\n');
      }
      continue;
    }
    salida += campos(l);
    // The last piece gets no newline, so the template's own ending is kept: "A\n" splits into "A"
    // and "", and comes out as "A\n" again.
    if (!fin) salida += QLatin1Char('\n');
  }
  return salida;
}

// False means the queues could not be listed, which Imprimir treats like a missing queue.
bool ImpresoraComandasCups::ColasCups(QStringList& colas) {
  QString predeterminada, error;
  return SpoolerCups().ListarImpresoras(colas, predeterminada, error);
}

bool ImpresoraComandasCups::VistaReportes(const QString& titulo, const QStringList& lineas, QString& razon) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db || !Servicio<IServicioReportes>()->Disponible()) {
    razon = QStringLiteral("Los reportes no están disponibles para mostrar la comanda en pantalla");
    return false;
  }
  clsTextoPlanoLongitudFija t;
  // The page is at least 32 characters wide and grows to the longest line, so a 40-character line
  // makes it 40.
  int ancho = 32;
  for (const QString& l : lineas) ancho = std::max<int>(ancho, static_cast<int>(l.size()));
  t.AnchoMaximo(ancho);
  for (const QString& l : lineas) {
    // A blank line of the layout stays: the builder adds none for an empty text.
    if (l.trimmed().isEmpty())
      t.AgregarLineaSimple(QStringLiteral(" "));
    else
      t.AgregarLineaSimple(l);
  }
  // The title heads the page once; the ticket itself follows.
  if (t.Reportar(*db, titulo, QString(), kReporteTexto)) return true;
  razon = QStringLiteral("No se pudo mostrar en pantalla la %1").arg(titulo.toLower());
  return false;
}

bool ImpresoraComandasCups::Imprimir(const ComandaCocina& comanda, QString& razon) {
  const QString cola = RutaImpresoraLocal(comanda.UbicacionImpresora, equipo_).trimmed();
  // A station without the area's queue shows the ticket; an address
  // (ipp://...) is another server's and is only known by sending to it.
  bool sinCola = cola.isEmpty();
  if (!sinCola && Colas && !cola.contains(QStringLiteral("://"))) {
    QStringList colas;
    // If the list cannot be read, the ticket goes the on-screen way too. Without a Colas hook this
    // check is skipped and the queue name is tried as given.
    sinCola = !Colas(colas) || !colas.contains(cola, Qt::CaseInsensitive);
  }
  // Refused before the template is read, since neither a queue nor a screen could take the text.
  if (sinCola && !Vista) {
    razon = cola.isEmpty() ? QStringLiteral("El área de comanda %1 no tiene impresora").arg(comanda.idAreaComanda)
                           : QStringLiteral("La impresora %1 del área de comanda %2 no está en este equipo")
                                 .arg(cola, comanda.idAreaComanda);
    return false;
  }
  QString plantilla = PlantillaSimple();
  if (!comanda.UbicacionPlantilla.trimmed().isEmpty()) {
    const QString ruta = RutaPlantilla(carpeta_, comanda.UbicacionPlantilla, razon);
    // razon already holds the refusal from RutaPlantilla. A named template that fails does not
    // fall back to the simple layout.
    if (ruta.isEmpty()) return false;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
      razon = QStringLiteral("No se pudo leer la plantilla de comanda %1: %2").arg(ruta, f.errorString());
      return false;
    }
    plantilla = QString::fromUtf8(f.readAll());
  }
  const QString texto = Componer(plantilla, comanda);
  const QString titulo = (comanda.EsAnulacion ? QStringLiteral("Anulación de comanda %1 - %2")
                                              : QStringLiteral("Comanda %1 - %2"))
                             .arg(QString::number(comanda.idComanda), comanda.idAreaComanda);
  if (sinCola) {
    // Only the on-screen copy loses its trailing blank lines; the printed text keeps those of the
    // template.
    QStringList lineas = texto.split(QLatin1Char('\n'));
    while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty()) lineas.removeLast();
    return Vista(titulo, lineas, razon);
  }
  // Checked after the on-screen branch, so a ticket can still be shown when there is no raw
  // sender.
  if (!envio_) {
    razon = NoDisponible();
    return false;
  }
  QString porQue;
  if (envio_->EnviarCrudo(cola, QStringLiteral("Comanda %1").arg(comanda.idComanda), texto.toUtf8(), &porQue))
    return true;
  razon = QStringLiteral("No se pudo imprimir en la impresora %1: %2").arg(cola, porQue);
  return false;
}
