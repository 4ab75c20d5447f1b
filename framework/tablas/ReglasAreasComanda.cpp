/*
 * Gives the card of the order areas its fixed texts on printer and template paths, the test for a
 * network path, and the SQL that stores an area. Nothing here touches the database or keeps state:
 * the caller shows the texts and runs the statement.
 */
#include "tablas/ReglasAreasComanda.h"

#include "archivos/FileTool.h"
#include "clsSQLSyntaxEngine.h"

// Backslashes are doubled in the source, so the user reads \\PC-COCINA\Tickera1; an edit to the
// examples has to keep the doubling.
QString ReglasAreasComanda::TextoNotaImpresora() {
  return QStringLiteral(
      "Velmora utilizará este nombre de impresora para ubicarla desde cualquier equipo al momento de emitir una "
      "comanda. Por lo tanto, en una red se recomienda que el nombre de la impresora sea del tipo UNC, por ejemplo: "
      "\\\\PC-COCINA\\Tickera1.\r\n\r\n"
      "Si se trata de una impresora con interfaz de red, ésta debería instalarse en cada equipo bajo un mismo nombre "
      "y luego colocar dicho nombre aquí en la ficha. Ejemplo: Tickera1\r\n\r\n"
      "Las comandas se envían solamente en modo texto mediante el protocolo ESC/P (Impresoras tipo Epson "
      "matriciales).");
}

QString ReglasAreasComanda::TextoAvisoPlantillaLocal() {
  return QStringLiteral(
      "La ruta de la plantilla debería ser una ruta de red (UNC) hacia un archivo compartido.\r\n\r\n"
      "Ejemplo: \\\\SERVIDOR\\CarpetaCompartida\\ArchivoPlantilla.txt\r\n\r\n"
      "Si la ruta no es como la del ejemplo, los demás equipos en la red no podrán imprimir comandas.\r\n\r\n"
      "Se recomienda colocar el archivo de plantilla en una carpeta compartida en red y seleccionarla desde otro "
      "equipo.");
}

// TextoGuardar does not call this and writes the paths as they come, so a caller that cares about
// a local path has to ask before saving.
bool ReglasAreasComanda::EsRutaDeRed(const QString& ruta) { return FileTool().UNC_EsRutaUNCValida(ruta); }

QString ReglasAreasComanda::TextoGuardar(const clsSQLSyntaxEngine& s, const DatosAreaComanda& d, bool nuevo) {
  // The INSERT matches values to columns by position, so a new column must be added at the same
  // place in both lists. The UPDATE names each column beside its value, which is why its two path
  // columns can stand in the other order.
  if (nuevo)
    return QStringLiteral(
               "INSERT INTO AreasComanda (idAreaComanda, Descripcion, ImprimirTodoSiempre, NoImprime, "
               "UbicacionImpresora, UbicacionPlantilla ) VALUES (") +
           s.Strg(d.Codigo) + QStringLiteral(", ") + s.Strg(d.Descripcion) + QStringLiteral(", ") +
           s.Logico(d.ImprimirTodoSiempre) + QStringLiteral(", ") + s.Logico(d.NoImprime) + QStringLiteral(", ") +
           s.Strg(d.UbicacionImpresora) + QStringLiteral(", ") + s.Strg(d.UbicacionPlantilla) + QStringLiteral(")");
  return QStringLiteral("UPDATE AreasComanda SET Descripcion=") + s.Strg(d.Descripcion) +
         QStringLiteral(", ImprimirTodoSiempre=") + s.Logico(d.ImprimirTodoSiempre) + QStringLiteral(", NoImprime = ") +
         s.Logico(d.NoImprime) + QStringLiteral(", UbicacionPlantilla=") + s.Strg(d.UbicacionPlantilla) +
         QStringLiteral(", UbicacionImpresora=") + s.Strg(d.UbicacionImpresora) +
         QStringLiteral(" WHERE idAreaComanda = ") + s.Strg(d.Codigo);
}
