#pragma once
#include <QDateTime>
#include <QString>

// The file kinds a report shown in the viewer is exported to, chosen by the
// target's extension.
enum class TipoExportacionVisor { Ninguno, HTML, Excel, PDF, TIFF, Texto, RTF };

// Where and how the viewer exports its report: the default file name, the
// kind by extension and what each user may write. Nothing here touches the
// screen or the disk.
class ExportacionVisor {
 public:
  // The resolved target of one export. tipo Ninguno means nothing is
  // written; rechazo then says why (empty when there is nothing to say,
  // as for a target without a folder).
  struct Destino {
    TipoExportacionVisor tipo = TipoExportacionVisor::Ninguno;
    QString ruta;       // folder + base name with "." as "_" + "." + extension
    QString carpeta;    // with its trailing separator
    QString base;       // the file's name without extension, as given
    QString extension;  // without the dot, lower case when recognised
    QString rechazo;
  };

  // The kind of an extension without its dot (exact, lower case).
  static TipoExportacionVisor TipoPorExtension(const QString& extension);
  static QString Extension(TipoExportacionVisor tipo);

  // "<report name> dd-mmm-yy hh:mm" made fit for a file name (spaces and
  // dots kept); "Reporte" when the report has no name.
  static QString NombrePredeterminado(const QString& nombreReporte, const QDateTime& ahora);

  // The save dialog's filter: every kind, or PDF alone.
  static QString FiltroDialogo(bool todosFormatos);

  // The target for a path: chosen in the save dialog (conDialogo) or made
  // by the program. An unknown extension becomes RTF with the dialog and
  // is refused without it; any kind but PDF is refused without the right to
  // every format.
  static Destino Resolver(const QString& ruta, bool conDialogo, bool todosFormatos);
};
