<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChartExport</name>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a file</source>
        <translation>es ist ein Gerät oder eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG images (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>ChartQuantity</name>
    <message>
        <source>dB re 1 %1</source>
        <translation>dB bez. auf 1 %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>QT_SCALE_FACTOR must be a number from %g to %g, not %s</source>
        <translation>QT_SCALE_FACTOR muss eine Zahl von %g bis %g sein, nicht %s</translation>
    </message>
    <message>
        <source>unknown argument %s (try --help)</source>
        <translation>unbekanntes Argument %s (siehe --help)</translation>
    </message>
    <message>
        <source>%s needs a value (try --help)</source>
        <translation>%s braucht einen Wert (siehe --help)</translation>
    </message>
    <message>
        <source>cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)</source>
        <translation>kann keine Anzeige öffnen (ist DISPLAY oder WAYLAND_DISPLAY gesetzt?)</translation>
    </message>
    <message>
        <source>cannot start the display platform: %s</source>
        <translation>kann die Anzeigeplattform nicht starten: %s</translation>
    </message>
    <message>
        <source>available platforms: %s</source>
        <translation>verfügbare Plattformen: %s</translation>
    </message>
    <message>
        <source>the display platform %s has no screen to show a window on%s</source>
        <translation>die Anzeigeplattform %s hat keinen Bildschirm für ein Fenster%s</translation>
    </message>
    <message>
        <source>Usage: quenlix [--version | --help] [Qt options such as -platform or -style]
Speed of a longitudinal wave in a bar and its driving point impedance.

  --version     print the version and exit
  -h, --help    print this help and exit
</source>
        <translation>Aufruf: quenlix [--version | --help] [Qt-Optionen wie -platform oder -style]
Geschwindigkeit einer Längswelle in einem Stab und seine Eingangsimpedanz.

  --version     die Version ausgeben und beenden
  -h, --help    diese Hilfe ausgeben und beenden
</translation>
    </message>
    <message>
        <source>unexpected argument %s after %s (try --help)</source>
        <translation>unerwartetes Argument %s nach %s (siehe --help)</translation>
    </message>
    <message>
        <source>the display platform %s cannot show the window%s</source>
        <translation>die Anzeigeplattform %s kann das Fenster nicht zeigen%s</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Werkstoff wählen</translation>
    </message>
    <message>
        <source>Enter Elastic Modulus</source>
        <translation>Elastizitätsmodul eingeben</translation>
    </message>
    <message>
        <source>Enter Mass Density</source>
        <translation>Dichte eingeben</translation>
    </message>
    <message>
        <source>Enter Cross-Section Area</source>
        <translation>Querschnittsfläche eingeben</translation>
    </message>
    <message>
        <source>Speed of Sound</source>
        <translation>Schallgeschwindigkeit</translation>
    </message>
    <message>
        <source>Driving Point Impedance</source>
        <translation>Eingangsimpedanz</translation>
    </message>
    <message>
        <source>Elastic Modulus unit</source>
        <translation>Einheit des Elastizitätsmoduls</translation>
    </message>
    <message>
        <source>Cross-Section Area unit</source>
        <translation>Einheit der Querschnittsfläche</translation>
    </message>
    <message>
        <source>Mass Density unit</source>
        <translation>Einheit der Dichte</translation>
    </message>
    <message>
        <source>Speed of a longitudinal wave in the bar, in in/sec, ft/sec and m/sec; blank while the modulus or density cannot be used</source>
        <translation>Geschwindigkeit einer Längswelle im Stab, in in/sec, ft/sec und m/sec; leer, solange Elastizitätsmodul oder Dichte nicht verwendbar sind</translation>
    </message>
    <message>
        <source>Driving point impedance for a force at the center and at the edge, in lbf sec/in and N sec/m; blank while an input cannot be used</source>
        <translation>Eingangsimpedanz für eine Kraft in der Mitte und am Ende, in lbf sec/in und N sec/m; leer, solange eine Eingabe nicht verwendbar ist</translation>
    </message>
    <message>
        <source>Driving Point Impedance of a Beam, Longitudinal,  ver 1.0 by Ostravel</source>
        <translation>Eingangsimpedanz eines Stabes, längs,  Ver. 1.0 von Ostravel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Quenlix</source>
        <translation>Über Quenlix</translation>
    </message>
    <message>
        <source>Quenlix Help</source>
        <translation>Quenlix-Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quenlix...</source>
        <translation>Ü&amp;ber Quenlix...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Materials</name>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>G10</source>
        <translation>G10</translation>
    </message>
    <message>
        <source>Graphite Epoxy</source>
        <translation>Graphit-Epoxid</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titan</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>real part</source>
        <translation>Realteil</translation>
    </message>
    <message>
        <source>imaginary part</source>
        <translation>Imaginärteil</translation>
    </message>
    <message>
        <source>line %1: the file cannot be read further</source>
        <translation>Zeile %1: Die Datei lässt sich nicht weiter lesen</translation>
    </message>
    <message>
        <source>line %1: the file is empty</source>
        <translation>Zeile %1: Die Datei ist leer</translation>
    </message>
    <message>
        <source>line %1: &apos;%2&apos; is not a measurement column</source>
        <translation>Zeile %1: „%2“ ist keine Spalte einer Messung</translation>
    </message>
    <message>
        <source>line %1: the header needs frequency_hz, then one drive&apos;s magnitude and phase, or its real and imaginary parts</source>
        <translation>Zeile %1: Die Kopfzeile braucht frequency_hz, dann Betrag und Phase oder Real- und Imaginärteil eines Anregungsorts</translation>
    </message>
    <message>
        <source>line %1: %2 fields where the header has 3</source>
        <translation>Zeile %1: %2 Felder, die Kopfzeile hat 3</translation>
    </message>
    <message>
        <source>line %1: %2 &apos;%3&apos; is not a number</source>
        <translation>Zeile %1: %2 „%3“ ist keine Zahl</translation>
    </message>
    <message>
        <source>line %1: %2 &apos;%3&apos; is not above 0</source>
        <translation>Zeile %1: %2 „%3“ ist nicht größer als 0</translation>
    </message>
    <message>
        <source>line %1: %2 &apos;%3&apos; is not above the row&apos;s before</source>
        <translation>Zeile %1: %2 „%3“ ist nicht größer als in der Zeile davor</translation>
    </message>
    <message>
        <source>line %1: the value has no finite, nonzero impedance</source>
        <translation>Zeile %1: Der Wert ergibt keine endliche Impedanz ungleich null</translation>
    </message>
    <message>
        <source>line %1: the line is too long</source>
        <translation>Zeile %1: Die Zeile ist zu lang</translation>
    </message>
    <message>
        <source>line %1: more rows than 1000000</source>
        <translation>Zeile %1: mehr als 1000000 Zeilen</translation>
    </message>
    <message>
        <source>line %1: no rows after the header</source>
        <translation>Zeile %1: keine Zeilen nach der Kopfzeile</translation>
    </message>
    <message>
        <source>Measured, center</source>
        <translation>Gemessen, Mitte</translation>
    </message>
    <message>
        <source>Measured, end</source>
        <translation>Gemessen, Ende</translation>
    </message>
    <message>
        <source>%1: no measurement here</source>
        <translation>%1: hier keine Messung</translation>
    </message>
    <message>
        <source>%1: |Z| = %2 %3, phase %4°</source>
        <translation>%1: |Z| = %2 %3, Phase %4°</translation>
    </message>
</context>
<context>
    <name>MeasurementLoader</name>
    <message>
        <source>mobility</source>
        <translation>Mobilität</translation>
    </message>
    <message>
        <source>accelerance</source>
        <translation>Akzeleranz</translation>
    </message>
    <message>
        <source>impedance</source>
        <translation>Impedanz</translation>
    </message>
    <message>
        <source>Load &amp;Measurement...</source>
        <translation>&amp;Messung laden...</translation>
    </message>
    <message>
        <source>%1: cannot be opened (%2)</source>
        <translation>%1: lässt sich nicht öffnen (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3 at the center</source>
        <translation>%1: %2 Zeilen, %3 in der Mitte</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3 at the end</source>
        <translation>%1: %2 Zeilen, %3 am Ende</translation>
    </message>
    <message>
        <source>Load Measurement</source>
        <translation>Messung laden</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>PeakModel</name>
    <message>
        <source>Frequency, Hz</source>
        <translation>Frequenz, Hz</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Anregung</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>|Z|, %1</source>
        <translation>|Z|, %1</translation>
    </message>
    <message>
        <source>center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>resonance</source>
        <translation>Resonanz</translation>
    </message>
    <message>
        <source>antiresonance</source>
        <translation>Antiresonanz</translation>
    </message>
</context>
<context>
    <name>PeakTable</name>
    <message>
        <source>&amp;Copy Peaks</source>
        <translation>Spitzen &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy Pea&amp;ks</source>
        <translation>Spi&amp;tzen kopieren</translation>
    </message>
    <message>
        <source>Save Pe&amp;aks CSV...</source>
        <translation>Spitzen-CSV speiche&amp;rn...</translation>
    </message>
</context>
<context>
    <name>ResponseCaption</name>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>%1: E = %2, ρ = %3</source>
        <translation>%1: E = %2, ρ = %3</translation>
    </message>
    <message>
        <source>Section: area %1; length %2 %3; η = %4; ends %5</source>
        <translation>Querschnitt: Fläche %1; Länge %2 %3; η = %4; Enden %5</translation>
    </message>
    <message>
        <source>Wave: longitudinal, force at the center and at the end</source>
        <translation>Welle: Längswelle, Kraft in der Mitte und am Ende</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>gelenkig</translation>
    </message>
    <message>
        <source>clamped</source>
        <translation>eingespannt</translation>
    </message>
    <message>
        <source>Wave: bending, force at the center and at the end</source>
        <translation>Welle: Biegewelle, Kraft in der Mitte und am Ende</translation>
    </message>
    <message>
        <source>Wave: torsion, moment at the center and at the end</source>
        <translation>Welle: Torsionswelle, Moment in der Mitte und am Ende</translation>
    </message>
    <message>
        <source>Section (Waves window): %1; length %2 %3; η = %4; ends %5</source>
        <translation>Querschnitt (Fenster Wellen): %1; Länge %2 %3; η = %4; Enden %5</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>eingespannt</translation>
    </message>
</context>
<context>
    <name>ResponseChart</name>
    <message>
        <source>Frequency response chart</source>
        <translation>Diagramm des Frequenzgangs</translation>
    </message>
    <message>
        <source>2ρcA = %1 %2, infinite bar, center</source>
        <translation>2ρcA = %1 %2, unendlicher Stab, Mitte</translation>
    </message>
    <message>
        <source>ρcA = %1 %2, infinite bar, end</source>
        <translation>ρcA = %1 %2, unendlicher Stab, Ende</translation>
    </message>
    <message>
        <source>Frequency: %1 Hz</source>
        <translation>Frequenz: %1 Hz</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>%1: infinite (an antiresonance without loss)</source>
        <translation>%1: unendlich (eine Antiresonanz ohne Dämpfung)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>Force at the center</source>
        <translation>Kraft in der Mitte</translation>
    </message>
    <message>
        <source>Force at the end</source>
        <translation>Kraft am Ende</translation>
    </message>
    <message>
        <source>○ resonance</source>
        <translation>○ Resonanz</translation>
    </message>
    <message>
        <source>□ antiresonance</source>
        <translation>□ Antiresonanz</translation>
    </message>
    <message>
        <source>- - infinite bar</source>
        <translation>- - unendlicher Stab</translation>
    </message>
    <message>
        <source>%1: beyond the range of numbers</source>
        <translation>%1: jenseits des Zahlenbereichs</translation>
    </message>
    <message>
        <source>Marks thinned evenly so as not to touch: one in %1 shown</source>
        <translation>Marken gleichmäßig ausgedünnt, damit sie sich nicht berühren: eine von %1 gezeigt</translation>
    </message>
    <message>
        <source>Phase (°)</source>
        <translation>Phase (°)</translation>
    </message>
    <message>
        <source>◯ around a mark: both drives at one peak</source>
        <translation>◯ um eine Marke: beide Anregungen an einer Spitze</translation>
    </message>
    <message>
        <source>Ctrl+Right and Ctrl+Left: the next and the previous peak.</source>
        <translation>Strg+Rechts und Strg+Links: die nächste und die vorige Spitze.</translation>
    </message>
    <message>
        <source>%1 Hz: center %2, end %3 %4</source>
        <translation>%1 Hz: Mitte %2, Ende %3 %4</translation>
    </message>
    <message>
        <source>jω/(2ρcA), infinite bar, center</source>
        <translation>jω/(2ρcA), unendlicher Stab, Mitte</translation>
    </message>
    <message>
        <source>jω/(ρcA), infinite bar, end</source>
        <translation>jω/(ρcA), unendlicher Stab, Ende</translation>
    </message>
    <message>
        <source>1/(2ρcA) = %1 %2, infinite bar, center</source>
        <translation>1/(2ρcA) = %1 %2, unendlicher Stab, Mitte</translation>
    </message>
    <message>
        <source>1/(ρcA) = %1 %2, infinite bar, end</source>
        <translation>1/(ρcA) = %1 %2, unendlicher Stab, Ende</translation>
    </message>
    <message>
        <source>%1: %2 = %3 %4, phase %5°, real %6, imaginary %7</source>
        <translation>%1: %2 = %3 %4, Phase %5°, Realteil %6, Imaginärteil %7</translation>
    </message>
    <message>
        <source>infinite beam, center</source>
        <translation>unendlicher Balken, Mitte</translation>
    </message>
    <message>
        <source>free end</source>
        <translation>freies Ende</translation>
    </message>
    <message>
        <source>infinite shaft, center</source>
        <translation>unendliche Welle, Mitte</translation>
    </message>
    <message>
        <source>semi-infinite shaft, end</source>
        <translation>halbunendliche Welle, Ende</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>%1 = %2 %3, %4</source>
        <translation>%1 = %2 %3, %4</translation>
    </message>
    <message>
        <source>Moment at the center</source>
        <translation>Moment in der Mitte</translation>
    </message>
    <message>
        <source>Moment at the end</source>
        <translation>Moment am Ende</translation>
    </message>
    <message>
        <source>- - infinite beam</source>
        <translation>- - unendlicher Balken</translation>
    </message>
    <message>
        <source>- - infinite shaft</source>
        <translation>- - unendliche Welle</translation>
    </message>
    <message>
        <source>Measured: a force&apos;s impedance, not drawn over a shaft&apos;s moments</source>
        <translation>Gemessen: eine Impedanz einer Kraft, nicht über den Momenten einer Welle gezeichnet</translation>
    </message>
</context>
<context>
    <name>ResponseMember</name>
    <message>
        <source>The section typed in the Waves window cannot be used: mend it there (Ctrl+B).</source>
        <translation>Der im Fenster Wellen eingegebene Querschnitt ist nicht brauchbar: Berichtigen Sie ihn dort (Strg+B).</translation>
    </message>
    <message>
        <source>Bending needs the section&apos;s second moment I, which the calculator&apos;s area does not give: choose a section in the Waves window (Ctrl+B).</source>
        <translation>Biegung braucht das Flächenträgheitsmoment I des Querschnitts, das die Fläche des Rechners nicht liefert: Wählen Sie einen Querschnitt im Fenster Wellen (Strg+B).</translation>
    </message>
    <message>
        <source>Torsion needs the section&apos;s torsion constant J_T and polar moment I_p: choose or type a section with them in the Waves window (Ctrl+B).</source>
        <translation>Torsion braucht die Torsionskonstante J_T und das polare Trägheitsmoment I_p des Querschnitts: Wählen Sie im Fenster Wellen einen Querschnitt mit ihnen oder geben Sie sie dort ein (Strg+B).</translation>
    </message>
    <message>
        <source>a laminate&apos;s shear modulus is not E/(2(1+ν)): type it in the Waves window (Ctrl+B)</source>
        <translation>der Schubmodul eines Laminats ist nicht E/(2(1+ν)): Geben Sie ihn im Fenster Wellen ein (Strg+B)</translation>
    </message>
    <message>
        <source>the shear modulus typed in the Waves window cannot be used: mend it there (Ctrl+B)</source>
        <translation>der im Fenster Wellen eingegebene Schubmodul ist nicht brauchbar: Berichtigen Sie ihn dort (Strg+B)</translation>
    </message>
    <message>
        <source>type Poisson&apos;s ratio or the shear modulus in the Waves window (Ctrl+B)</source>
        <translation>geben Sie im Fenster Wellen die Querkontraktionszahl oder den Schubmodul ein (Strg+B)</translation>
    </message>
    <message>
        <source>type Poisson&apos;s ratio in the Waves window (Ctrl+B)</source>
        <translation>geben Sie im Fenster Wellen die Querkontraktionszahl ein (Strg+B)</translation>
    </message>
    <message>
        <source>give the section&apos;s height and shear coefficient in the Waves window (Ctrl+B)</source>
        <translation>geben Sie im Fenster Wellen die Höhe und den Schubkorrekturfaktor des Querschnitts an (Strg+B)</translation>
    </message>
    <message>
        <source>Euler–Bernoulli: shear and rotary inertia above %1</source>
        <translation>Euler–Bernoulli: Schub und Drehträgheit oberhalb %1</translation>
    </message>
    <message>
        <source>Where Euler–Bernoulli&apos;s beam stops holding is not shown: %1.</source>
        <translation>Wo der Euler-Bernoulli-Balken nicht mehr gilt, ist nicht gezeigt: %1.</translation>
    </message>
    <message>
        <source>Torsion needs %1&apos;s shear modulus, which is not E/(2(1+ν)) for a laminate: type it in the Waves window (Ctrl+B).</source>
        <translation>Torsion braucht den Schubmodul von %1, der bei einem Laminat nicht E/(2(1+ν)) ist: Geben Sie ihn im Fenster Wellen ein (Strg+B).</translation>
    </message>
    <message>
        <source>Torsion needs the shear modulus: %1.</source>
        <translation>Torsion braucht den Schubmodul: %1.</translation>
    </message>
</context>
<context>
    <name>ResponseWindow</name>
    <message>
        <source>Frequency Response</source>
        <translation>Frequenzgang</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>eingespannt</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>Loss &amp;factor:</source>
        <translation>&amp;Verlustfaktor:</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>&amp;Enden:</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>Vo&amp;n:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Chart &amp;unit:</source>
        <translation>Ein&amp;heit im Diagramm:</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>Diagramm &amp;kopieren</translation>
    </message>
    <message>
        <source>Save &amp;PNG...</source>
        <translation>&amp;PNG speichern...</translation>
    </message>
    <message>
        <source>Save SV&amp;G...</source>
        <translation>SV&amp;G speichern...</translation>
    </message>
    <message>
        <source>Save CS&amp;V...</source>
        <translation>&amp;CSV speichern...</translation>
    </message>
    <message>
        <source>CSV p&amp;oints:</source>
        <translation>CSV-P&amp;unkte:</translation>
    </message>
    <message>
        <source>Length: type a number above 0 and at most 1000000.</source>
        <translation>Länge: eine Zahl über 0 und höchstens 1000000 eingeben.</translation>
    </message>
    <message>
        <source>Loss factor: type a number from 0 to 1.</source>
        <translation>Verlustfaktor: eine Zahl von 0 bis 1 eingeben.</translation>
    </message>
    <message>
        <source>a frequency above 0 and at most 1e9 Hz</source>
        <translation>eine Frequenz über 0 und höchstens 1e9 Hz</translation>
    </message>
    <message>
        <source>From: type %1.</source>
        <translation>Von: %1 eingeben.</translation>
    </message>
    <message>
        <source>To: type %1.</source>
        <translation>Bis: %1 eingeben.</translation>
    </message>
    <message>
        <source>To: type a frequency above From.</source>
        <translation>Bis: eine Frequenz über „Von“ eingeben.</translation>
    </message>
    <message>
        <source>The calculator shows no impedance: choose a material, or type a modulus and a density, and type an area there.</source>
        <translation>Der Rechner zeigt keine Impedanz: Wählen Sie dort einen Werkstoff oder geben Sie Elastizitätsmodul und Dichte ein, und geben Sie eine Querschnittsfläche ein.</translation>
    </message>
    <message>
        <source>Mend the marked entry to see the response.</source>
        <translation>Berichtigen Sie die markierte Eingabe, um den Frequenzgang zu sehen.</translation>
    </message>
    <message>
        <source>Center, resonances: %1 Hz</source>
        <translation>Mitte, Resonanzen: %1 Hz</translation>
    </message>
    <message>
        <source>Center, antiresonances: %1 Hz</source>
        <translation>Mitte, Antiresonanzen: %1 Hz</translation>
    </message>
    <message>
        <source>End, resonances: %1 Hz</source>
        <translation>Ende, Resonanzen: %1 Hz</translation>
    </message>
    <message>
        <source>End, antiresonances: %1 Hz</source>
        <translation>Ende, Antiresonanzen: %1 Hz</translation>
    </message>
    <message>
        <source>%1 points miss %2 of %3 peaks; add them with &apos;with peaks&apos;.</source>
        <translation>%1 Punkte verfehlen %2 von %3 Spitzen; fügen Sie sie mit „mit Spitzen“ hinzu.</translation>
    </message>
    <message>
        <source>Save CSV adds the %1 peaks among the %2 points.</source>
        <translation>CSV speichern fügt die %1 Spitzen unter die %2 Punkte ein.</translation>
    </message>
    <message>
        <source>The table lists the lowest %1 peaks of the range.</source>
        <translation>Die Tabelle nennt die untersten %1 Spitzen des Bereichs.</translation>
    </message>
    <message>
        <source>&amp;with peaks</source>
        <translation>mit &amp;Spitzen</translation>
    </message>
    <message>
        <source>Thin bar: lateral inertia (Love) above %1 Hz</source>
        <translation>Dünner Stab: Querträgheit (Love) oberhalb %1 Hz</translation>
    </message>
    <message>
        <source>PNG &amp;scale:</source>
        <translation>PNG-&amp;Skalierung:</translation>
    </message>
    <message>
        <source>Readout at: type a frequency from From to To.</source>
        <translation>Anzeige bei: eine Frequenz zwischen Von und Bis eingeben.</translation>
    </message>
    <message>
        <source>Rea&amp;dout at:</source>
        <translation>&amp;Anzeige bei:</translation>
    </message>
    <message>
        <source>impedance</source>
        <translation>Impedanz</translation>
    </message>
    <message>
        <source>mobility</source>
        <translation>Mobilität</translation>
    </message>
    <message>
        <source>accelerance</source>
        <translation>Akzeleranz</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>Gr&amp;öße:</translation>
    </message>
    <message>
        <source>&amp;Y scale:</source>
        <translation>&amp;Y-Skala:</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>gelenkig</translation>
    </message>
    <message>
        <source>clamped</source>
        <translation>eingespannt</translation>
    </message>
    <message>
        <source>longitudinal</source>
        <translation>Längsschwingung</translation>
    </message>
    <message>
        <source>bending</source>
        <translation>Biegeschwingung</translation>
    </message>
    <message>
        <source>torsion</source>
        <translation>Torsionsschwingung</translation>
    </message>
    <message>
        <source>Vi&amp;bration:</source>
        <translation>Sch&amp;wingung:</translation>
    </message>
    <message>
        <source>The calculator shows no speed: choose a material, or type a modulus and a density there.</source>
        <translation>Der Rechner zeigt keine Geschwindigkeit: Wählen Sie dort einen Werkstoff oder geben Sie Elastizitätsmodul und Dichte ein.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source> %11.4g in/sec <byte value="xd"/>
 %11.4g ft/sec <byte value="xd"/>
<byte value="xd"/>
 %11.4g m/sec </source>
        <translation> %11.4g in/sec <byte value="xd"/>
 %11.4g ft/sec <byte value="xd"/>
<byte value="xd"/>
 %11.4g m/sec </translation>
    </message>
    <message>
        <source>Center Excitation <byte value="xd"/>
<byte value="xd"/>
 %11.4g lbf sec/in <byte value="xd"/>
 %11.4g N sec/m <byte value="xd"/>
<byte value="xd"/>
Edge Excitation <byte value="xd"/>
<byte value="xd"/>
 %11.4g lbf sec/in <byte value="xd"/>
 %11.4g N sec/m </source>
        <translation>Anregung in der Mitte <byte value="xd"/>
<byte value="xd"/>
 %11.4g lbf sec/in <byte value="xd"/>
 %11.4g N sec/m <byte value="xd"/>
<byte value="xd"/>
Anregung am Ende <byte value="xd"/>
<byte value="xd"/>
 %11.4g lbf sec/in <byte value="xd"/>
 %11.4g N sec/m </translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>  %s: E = %s psi = %s Pa; ρ = %s lbm/in^3 = %s kg/m^3<byte value="xd"/>
</source>
        <translation>  %s: E = %s psi = %s Pa; ρ = %s lbm/in^3 = %s kg/m^3<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&amp;About Quenlix...</source>
        <translation>Ü&amp;ber Quenlix...</translation>
    </message>
    <message>
        <source>Copy &amp;All Results</source>
        <translation>&amp;Alle Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>  1 psi = %s Pa (exactly, 6894.757 Pa)<byte value="xd"/>
  1 lbm/in^3 = %s kg/m^3 (exactly, 27679.9 kg/m^3)<byte value="xd"/>
  g = %s in/sec^2 (standard gravity is 386.09 in/sec^2), so that a mass<byte value="xd"/>
    density of 1 lbm/in^3 is 1/%s lbf sec^2/in^4<byte value="xd"/>
  1 lbf = 1/%s N = %s N (exactly, 4.448222 N)<byte value="xd"/>
  1 inch = %s m; 1 ft = %s m<byte value="xd"/>
</source>
        <translation>  1 psi = %s Pa (genau: 6894.757 Pa)<byte value="xd"/>
  1 lbm/in^3 = %s kg/m^3 (genau: 27679.9 kg/m^3)<byte value="xd"/>
  g = %s in/sec^2 (Normfallbeschleunigung: 386.09 in/sec^2); damit ist eine<byte value="xd"/>
    Dichte von 1 lbm/in^3 gleich 1/%s lbf sec^2/in^4<byte value="xd"/>
  1 lbf = 1/%s N = %s N (genau: 4.448222 N)<byte value="xd"/>
  1 inch = %s m; 1 ft = %s m<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>A material&apos;s values are shown in the boxes to four significant digits, and<byte value="xd"/>
the results use what is shown. In SI units the values are rounded, so<byte value="xd"/>
switching a unit can move the last digits of a result.<byte value="xd"/>
With Other, switching a unit keeps the typed number and reads it in the new<byte value="xd"/>
unit: 1e7 typed in psi becomes 1e7 Pa. It is not converted.<byte value="xd"/>
<byte value="xd"/>
The materials, as the program shows them:<byte value="xd"/>
</source>
        <translation>Die Werte eines Werkstoffs stehen in den Feldern mit vier gültigen Ziffern, und<byte value="xd"/>
die Ergebnisse verwenden, was dort steht. In SI-Einheiten sind die Werte<byte value="xd"/>
gerundet; ein Wechsel der Einheit kann daher die letzten Stellen eines<byte value="xd"/>
Ergebnisses ändern.<byte value="xd"/>
Bei „Andere“ behält ein Wechsel der Einheit die eingegebene Zahl und liest<byte value="xd"/>
sie in der neuen Einheit: 1e7 in psi wird zu 1e7 Pa. Sie wird nicht umgerechnet.<byte value="xd"/>
<byte value="xd"/>
Die Werkstoffe, wie das Programm sie zeigt:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&amp;Frequency Response...</source>
        <translation>&amp;Frequenzgang...</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Frequency response<byte value="xd"/>
The numbers above are those of an infinite bar (a force at the center) and of a<byte value="xd"/>
semi-infinite one (a force at the end), without loss: real, and the same at<byte value="xd"/>
every frequency. Ctrl+R, or Frequency Response in the window menu, opens a<byte value="xd"/>
window beside the calculator, which stays usable, with the response of a<byte value="xd"/>
finite bar of length L, with a loss factor η and its ends free or fixed. It<byte value="xd"/>
follows the calculator&apos;s material, values, units and area on every keystroke.<byte value="xd"/>
The model is a thin bar (plane longitudinal waves), harmonic motion as<byte value="xd"/>
e^(jωt), damping as a complex modulus E (1 + jη):<byte value="xd"/>
  Z0 = ρcA, the calculator&apos;s edge value; c in the length&apos;s unit per second<byte value="xd"/>
  Z0&apos; = Z0 √(1 + jη),  k&apos; = 2πf / (c √(1 + jη))<byte value="xd"/>
  force at one end, far end free:   Z = j Z0&apos; tan(k&apos;L)<byte value="xd"/>
  force at one end, far end fixed:  Z = -j Z0&apos; cot(k&apos;L)<byte value="xd"/>
  force at the center, both ends alike: Z = 2 Z_end(L/2), two halves<byte value="xd"/>
For a small η the resonances (|Z| least) lie at<byte value="xd"/>
  force at the end: n c/(2L) with free ends, (2n - 1) c/(4L) with fixed ends<byte value="xd"/>
  force at the center: n c/L with free ends, (2n - 1) c/(2L) with fixed ends<byte value="xd"/>
and the antiresonances (|Z| greatest) halfway between them. The dashed lines<byte value="xd"/>
are the infinite-bar values 2ρcA and ρcA, the numbers the calculator shows: a<byte value="xd"/>
long bar with loss tends to them (times √(1 + jη)), a short free bar is its<byte value="xd"/>
mass (Z = jωm), a short fixed one a spring (Z = EA/(jωL)). A gap in a<byte value="xd"/>
curve, a blank in a file, is an impedance that is not finite (no loss, at an<byte value="xd"/>
antiresonance).<byte value="xd"/>
In the chart, Left and Right move the readout by one point, Page Up and Page<byte value="xd"/>
Down by a tenth of a decade, Home and End to the ends of the range. Copy Chart<byte value="xd"/>
copies the picture; Save PNG, SVG and CSV write files, the CSV the sweep that<byte value="xd"/>
quenlix-calc --sweep FROM:TO:COUNT --format csv writes for the same bar.<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Frequenzgang<byte value="xd"/>
Die Zahlen oben sind die eines unendlichen Stabes (Kraft in der Mitte) und eines<byte value="xd"/>
halbunendlichen (Kraft am Ende), ohne Dämpfung: reell und bei jeder Frequenz<byte value="xd"/>
gleich. Strg+R oder „Frequenzgang“ im Fenstermenü öffnet ein Fenster neben dem<byte value="xd"/>
Rechner, der dabei bedienbar bleibt, mit dem Frequenzgang eines endlichen<byte value="xd"/>
Stabes der Länge L, mit dem Verlustfaktor η und freien oder eingespannten<byte value="xd"/>
Enden. Es folgt bei jeder Eingabe Werkstoff, Werten, Einheiten und Fläche des<byte value="xd"/>
Rechners.<byte value="xd"/>
Das Modell ist ein dünner Stab (ebene Längswellen), harmonische Bewegung als<byte value="xd"/>
e^(jωt), Dämpfung als komplexer Modul E (1 + jη):<byte value="xd"/>
  Z0 = ρcA, der Wert des Rechners am Ende; c in der Längeneinheit je Sekunde<byte value="xd"/>
  Z0&apos; = Z0 √(1 + jη),  k&apos; = 2πf / (c √(1 + jη))<byte value="xd"/>
  Kraft an einem Ende, anderes Ende frei:         Z = j Z0&apos; tan(k&apos;L)<byte value="xd"/>
  Kraft an einem Ende, anderes Ende eingespannt:  Z = -j Z0&apos; cot(k&apos;L)<byte value="xd"/>
  Kraft in der Mitte, beide Enden gleich: Z = 2 Z_Ende(L/2), zwei Hälften<byte value="xd"/>
Für kleines η liegen die Resonanzen (|Z| am kleinsten) bei<byte value="xd"/>
  Kraft am Ende: n c/(2L) mit freien Enden, (2n - 1) c/(4L) mit eingespannten<byte value="xd"/>
  Kraft in der Mitte: n c/L mit freien Enden, (2n - 1) c/(2L) mit eingespannten<byte value="xd"/>
und die Antiresonanzen (|Z| am größten) mitten dazwischen. Die gestrichelten<byte value="xd"/>
Linien sind die Werte des unendlichen Stabes, 2ρcA und ρcA, die Zahlen des<byte value="xd"/>
Rechners: ein langer Stab mit Dämpfung strebt zu ihnen (mal √(1 + jη)), ein<byte value="xd"/>
kurzer freier Stab ist seine Masse (Z = jωm), ein kurzer eingespannter eine<byte value="xd"/>
Feder (Z = EA/(jωL)). Eine Lücke in einer Kurve, ein leeres Feld in einer<byte value="xd"/>
Datei ist eine Impedanz, die nicht endlich ist (ohne Dämpfung, bei einer<byte value="xd"/>
Antiresonanz).<byte value="xd"/>
Im Diagramm bewegen Links und Rechts die Anzeige um einen Punkt, Bild auf und<byte value="xd"/>
Bild ab um ein Zehntel einer Dekade, Pos1 und Ende an die Enden des Bereichs.<byte value="xd"/>
„Diagramm kopieren“ kopiert das Bild; „PNG“, „SVG“ und „CSV speichern“<byte value="xd"/>
schreiben Dateien, die CSV-Datei den Durchlauf, den quenlix-calc --sweep<byte value="xd"/>
VON:BIS:ANZAHL --format csv für denselben Stab schreibt.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Copying<byte value="xd"/>
A double-click on a result number selects the whole number, which a<byte value="xd"/>
middle-click then pastes elsewhere; Ctrl+C copies what is selected.<byte value="xd"/>
Ctrl+Shift+C, or Copy All Results in a result box&apos;s context menu, copies<byte value="xd"/>
both results as they are shown, for a report.<byte value="xd"/>
<byte value="xd"/>
Keys<byte value="xd"/>
Enter, Escape, or Space on the Exit button end the program. F1 opens this<byte value="xd"/>
help, Ctrl+R the frequency response. The window menu, with Frequency<byte value="xd"/>
Response and About Quenlix, opens with Shift+F10 or the Menu key from a list<byte value="xd"/>
or a button, with Alt+Space where the desktop leaves it free, and with a<byte value="xd"/>
right-click on the window&apos;s background. About is also behind the button<byte value="xd"/>
below.</source>
        <translation><byte value="xd"/>
Kopieren<byte value="xd"/>
Ein Doppelklick auf eine Ergebniszahl wählt die ganze Zahl aus; ein Mittelklick<byte value="xd"/>
fügt sie anderswo ein. Strg+C kopiert die Auswahl. Strg+Umschalt+C oder „Alle<byte value="xd"/>
Ergebnisse kopieren“ im Kontextmenü eines Ergebnisfelds kopiert beide<byte value="xd"/>
Ergebnisse, wie sie angezeigt werden, etwa für einen Bericht.<byte value="xd"/>
<byte value="xd"/>
Tasten<byte value="xd"/>
Eingabe, Escape oder die Leertaste auf „Beenden“ beenden das Programm. F1<byte value="xd"/>
öffnet diese Hilfe, Strg+R den Frequenzgang. Das Fenstermenü mit „Frequenzgang“<byte value="xd"/>
und „Über Quenlix“ öffnet sich mit Umschalt+F10 oder der Menütaste in einer<byte value="xd"/>
Liste oder auf einer Schaltfläche, mit Alt+Leertaste, wo die Arbeitsumgebung<byte value="xd"/>
sie frei lässt, und mit einem Rechtsklick auf den Fensterhintergrund. „Über<byte value="xd"/>
Quenlix“ erreichen Sie auch über die Schaltfläche unten.</translation>
    </message>
    <message>
        <source>For a bar vibrating along its axis, Quenlix shows<byte value="xd"/>
  the speed of a longitudinal wave, c = √(E/ρ), in in/sec, ft/sec and m/sec;<byte value="xd"/>
  the driving point impedance for a force at the center, Z = 2ρcA,<byte value="xd"/>
  and at the edge (end), Z = ρcA, in lbf sec/in and N sec/m.<byte value="xd"/>
E is the elastic modulus (psi or Pa), ρ the mass density (lbm/in^3 or<byte value="xd"/>
kg/m^3), A the cross-section area (inch^2 or cm^2). Choose a material to fill<byte value="xd"/>
in E and ρ, or Other to type your own. Results follow every keystroke.<byte value="xd"/>
<byte value="xd"/>
Numbers are read with a decimal point, in any locale, up to the first<byte value="xd"/>
character that cannot continue a number: 12abc reads as 12, and a box<byte value="xd"/>
without a number reads as 0.<byte value="xd"/>
A blank result means the input cannot be used. The modulus and density must<byte value="xd"/>
lie between 1e-10 and 1e20 psi and lbm/in^3, whatever unit they are typed in,<byte value="xd"/>
and the area between 0 and 1000000 in its unit, the bounds excluded.<byte value="xd"/>
<byte value="xd"/>
How the numbers are made<byte value="xd"/>
The model is a thin bar: the wave is plane, and its speed is c = √(E/ρ). A<byte value="xd"/>
force at the center drives an infinite bar, which takes it on both sides<byte value="xd"/>
(2ρcA); a force at the end a semi-infinite one (ρcA). There is no loss, so<byte value="xd"/>
both impedances are real and the same at every frequency; the frequency<byte value="xd"/>
response below gives a finite bar.<byte value="xd"/>
The results are computed with these factors, which put some last digits off<byte value="xd"/>
a textbook&apos;s (Aluminum shows 4990 m/sec, where exact factors give 4991):<byte value="xd"/>
</source>
        <translation>Für einen Stab, der in Längsrichtung schwingt, zeigt Quenlix<byte value="xd"/>
  die Geschwindigkeit einer Längswelle, c = √(E/ρ), in in/sec, ft/sec und m/sec;<byte value="xd"/>
  die Eingangsimpedanz für eine Kraft in der Mitte, Z = 2ρcA,<byte value="xd"/>
  und am Ende, Z = ρcA, in lbf sec/in und N sec/m.<byte value="xd"/>
E ist der Elastizitätsmodul (psi oder Pa), ρ die Dichte (lbm/in^3 oder kg/m^3),<byte value="xd"/>
A die Querschnittsfläche (inch^2 oder cm^2). Ein Werkstoff aus der Liste setzt<byte value="xd"/>
E und ρ ein; bei „Andere“ geben Sie beide selbst ein. Die Ergebnisse<byte value="xd"/>
folgen jeder Eingabe.<byte value="xd"/>
<byte value="xd"/>
Zahlen werden mit Dezimalkomma oder Dezimalpunkt gelesen: 2,5 und 2.5 sind<byte value="xd"/>
dasselbe, auch 2,5e3 und 2.5e3. Gelesen wird bis zum ersten Zeichen, das keine<byte value="xd"/>
Zahl fortsetzen kann: 12abc gilt als 12, ein zweites Komma oder ein zweiter<byte value="xd"/>
Punkt beendet die Zahl, und ein Feld ohne Zahl gilt als 0. Die Ergebnisse<byte value="xd"/>
schreiben Zahlen stets mit Punkt.<byte value="xd"/>
Ein leeres Ergebnis heißt, dass die Eingabe nicht verwendbar ist.<byte value="xd"/>
Elastizitätsmodul und Dichte müssen zwischen 1e-10 und 1e20 psi bzw. lbm/in^3<byte value="xd"/>
liegen, in welcher Einheit sie auch eingegeben sind, die Querschnittsfläche<byte value="xd"/>
zwischen 0 und 1000000 in ihrer Einheit, die Grenzen ausgenommen.<byte value="xd"/>
<byte value="xd"/>
Wie die Zahlen entstehen<byte value="xd"/>
Das Modell ist ein dünner Stab: Die Welle ist eben, ihre Geschwindigkeit<byte value="xd"/>
c = √(E/ρ). Eine Kraft in der Mitte treibt einen unendlichen Stab, der sie nach<byte value="xd"/>
beiden Seiten aufnimmt (2ρcA), eine Kraft am Ende einen halbunendlichen (ρcA).<byte value="xd"/>
Es gibt keine Dämpfung; beide Impedanzen sind daher reell und bei jeder<byte value="xd"/>
Frequenz gleich. Den endlichen Stab zeigt der Frequenzgang weiter unten.<byte value="xd"/>
Die Ergebnisse werden mit diesen Faktoren berechnet, die manche letzte Stelle<byte value="xd"/>
von einem Lehrbuchwert abweichen lassen (Aluminium ergibt 4990 m/sec, mit<byte value="xd"/>
exakten Faktoren wären es 4991):<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The program follows these steps, in this order, from the numbers the boxes<byte value="xd"/>
show, each step in double precision:<byte value="xd"/>
  E in both systems: shown in psi, E [Pa] = E [psi] × %s; shown in Pa,<byte value="xd"/>
    E [psi] = E [Pa] × %s. ρ the same way: shown in lbm/in^3,<byte value="xd"/>
    ρ [kg/m^3] = ρ [lbm/in^3] × %s; shown in kg/m^3,<byte value="xd"/>
    ρ [lbm/in^3] = ρ [kg/m^3] × %s.<byte value="xd"/>
  The speed in SI first: c [m/sec] = √(E [Pa] / ρ [kg/m^3]), then<byte value="xd"/>
    c [ft/sec] = c [m/sec] / %s, then c [in/sec] = c [ft/sec] × %s.<byte value="xd"/>
  The area in inch^2: as shown, or A [inch^2] = A [cm^2] × %s.<byte value="xd"/>
  At the center, in US units first:<byte value="xd"/>
    Zc [lbf sec/in] = ((ρ [lbm/in^3] × %s) × c [in/sec]) × A [inch^2] × 2,<byte value="xd"/>
    then Zc [N sec/m] = Zc [lbf sec/in] × %s.<byte value="xd"/>
  At the end: Ze = Zc × %s, in each unit.<byte value="xd"/>
Each result is then shown at four significant digits. The same factors in<byte value="xd"/>
another order (the speed through ft/sec, the impedance from SI values) give<byte value="xd"/>
other last digits.<byte value="xd"/>
</source>
        <translation>Das Programm geht in diesen Schritten vor, in dieser Reihenfolge, von den Zahlen<byte value="xd"/>
aus, die die Felder zeigen, jeder Schritt in doppelter Genauigkeit:<byte value="xd"/>
  E in beiden Systemen: in psi angezeigt, E [Pa] = E [psi] × %s; in Pa<byte value="xd"/>
    angezeigt, E [psi] = E [Pa] × %s. ρ ebenso: in lbm/in^3 angezeigt,<byte value="xd"/>
    ρ [kg/m^3] = ρ [lbm/in^3] × %s; in kg/m^3 angezeigt,<byte value="xd"/>
    ρ [lbm/in^3] = ρ [kg/m^3] × %s.<byte value="xd"/>
  Die Geschwindigkeit zuerst in SI: c [m/sec] = √(E [Pa] / ρ [kg/m^3]), dann<byte value="xd"/>
    c [ft/sec] = c [m/sec] / %s, dann c [in/sec] = c [ft/sec] × %s.<byte value="xd"/>
  Die Fläche in inch^2: wie angezeigt, oder A [inch^2] = A [cm^2] × %s.<byte value="xd"/>
  In der Mitte, zuerst in US-Einheiten:<byte value="xd"/>
    Zc [lbf sec/in] = ((ρ [lbm/in^3] × %s) × c [in/sec]) × A [inch^2] × 2,<byte value="xd"/>
    dann Zc [N sec/m] = Zc [lbf sec/in] × %s.<byte value="xd"/>
  Am Ende: Ze = Zc × %s, in jeder Einheit.<byte value="xd"/>
Jedes Ergebnis wird dann mit vier gültigen Ziffern angezeigt. Dieselben Faktoren<byte value="xd"/>
in anderer Reihenfolge (die Geschwindigkeit über ft/sec, die Impedanz aus<byte value="xd"/>
SI-Werten) ergeben andere letzte Stellen.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%s:<byte value="xd"/>
  E = %s, that is %s; ρ = %s, that is %s<byte value="xd"/>
  c = √(%s / %s) = %s m/sec = %s ft/sec = %s in/sec<byte value="xd"/>
  A = %s inch^2<byte value="xd"/>
  Zc = ((%s × %s) × %s) × %s × 2 = %s lbf sec/in = %s N sec/m<byte value="xd"/>
  Ze = %s lbf sec/in = %s N sec/m<byte value="xd"/>
  shown: %s in/sec, %s ft/sec, %s m/sec; %s and %s lbf sec/in, %s and %s N sec/m<byte value="xd"/>
</source>
        <translation>%s:<byte value="xd"/>
  E = %s, also %s; ρ = %s, also %s<byte value="xd"/>
  c = √(%s / %s) = %s m/sec = %s ft/sec = %s in/sec<byte value="xd"/>
  A = %s inch^2<byte value="xd"/>
  Zc = ((%s × %s) × %s) × %s × 2 = %s lbf sec/in = %s N sec/m<byte value="xd"/>
  Ze = %s lbf sec/in = %s N sec/m<byte value="xd"/>
  angezeigt: %s in/sec, %s ft/sec, %s m/sec; %s und %s lbf sec/in, %s und %s N sec/m<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>For example, %s with %s inch^2, in psi, lbm/in^3 and inch^2</source>
        <translation>Zum Beispiel %s mit %s inch^2, in psi, lbm/in^3 und inch^2</translation>
    </message>
    <message>
        <source>And %s with %s cm^2, in Pa, kg/m^3 and cm^2</source>
        <translation>Und %s mit %s cm^2, in Pa, kg/m^3 und cm^2</translation>
    </message>
    <message>
        <source>&amp;Waves...</source>
        <translation>W&amp;ellen...</translation>
    </message>
    <message>
        <source>Peaks: the table under the chart lists every resonance and antiresonance of<byte value="xd"/>
both drives from From to To, in order of frequency, each from the model&apos;s<byte value="xd"/>
roots (with loss at the extremum of |Z| next to it), never from the curve, with<byte value="xd"/>
its |Z| in both units: quenlix-calc --peaks FROM:TO --format csv writes the same<byte value="xd"/>
rows. Copy Peaks (or Ctrl+C in the table) copies the selected rows, Save Peaks<byte value="xd"/>
CSV the table. An even sweep misses most peaks of a lightly damped bar; the<byte value="xd"/>
window says how many, and with peaks puts every peak among the rows of Save<byte value="xd"/>
CSV, with a column peak, as quenlix-calc --sweep ... --with-peaks does. The<byte value="xd"/>
chart draws its curve through every peak and marks each; where the marks would<byte value="xd"/>
touch it shows one in 2, 4, ... of them and says so, and where the peaks are<byte value="xd"/>
too many for the chart&apos;s columns the curve is exact at the outermost of each<byte value="xd"/>
drive and kind in each column.<byte value="xd"/>
</source>
        <translation>Spitzen: Die Tabelle unter dem Diagramm nennt jede Resonanz und Antiresonanz<byte value="xd"/>
beider Anregungen von Von bis Bis nach der Frequenz geordnet, jede aus den<byte value="xd"/>
Wurzeln des Modells (mit Verlust am Extremum von |Z| daneben), nie aus der<byte value="xd"/>
Kurve, mit ihrem |Z| in beiden Einheiten: quenlix-calc --peaks FROM:TO --format<byte value="xd"/>
csv schreibt dieselben Zeilen. Spitzen kopieren (oder Strg+C in der Tabelle)<byte value="xd"/>
kopiert die gewählten Zeilen, Spitzen-CSV speichern die Tabelle. Ein gleichmäßiger<byte value="xd"/>
Durchlauf verfehlt die meisten Spitzen eines schwach gedämpften Stabs; das<byte value="xd"/>
Fenster sagt, wie viele, und „mit Spitzen“ setzt jede Spitze unter die Zeilen von<byte value="xd"/>
CSV speichern, mit einer Spalte peak, wie quenlix-calc --sweep ... --with-peaks.<byte value="xd"/>
Das Diagramm zieht seine Kurve durch jede Spitze und markiert jede; wo sich die<byte value="xd"/>
Marken berühren würden, zeigt es eine von 2, 4, ... und sagt es, und wo die<byte value="xd"/>
Spitzen für die Spalten des Diagramms zu viele sind, ist die Kurve in jeder<byte value="xd"/>
Spalte an der äußersten jeder Anregung und Art genau.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The chart shades the frequencies above which the thin bar no longer holds<byte value="xd"/>
(Love&apos;s lateral inertia changes its speed by 1 % there, for the material&apos;s<byte value="xd"/>
Poisson&apos;s ratio and a round bar of the area; none for Other), and draws a<byte value="xd"/>
dotted line in a drive&apos;s colour where its |Z| stays within 10 % of the<byte value="xd"/>
infinite bar&apos;s above it: the numbers valid_below_hz, center_safe_above_hz and<byte value="xd"/>
edge_safe_above_hz of each row of Save CSV.<byte value="xd"/>
</source>
        <translation>Das Diagramm schattiert die Frequenzen, oberhalb derer der dünne Stab nicht mehr<byte value="xd"/>
gilt (Loves Querträgheit ändert dort seine Geschwindigkeit um 1 %, für die<byte value="xd"/>
Querkontraktionszahl des Werkstoffs und einen runden Stab der Fläche; keine für<byte value="xd"/>
Andere), und zieht eine gepunktete Linie in der Farbe einer Anregung, wo ihr |Z|<byte value="xd"/>
darüber innerhalb von 10 % des unendlichen Stabs bleibt: die Zahlen<byte value="xd"/>
valid_below_hz, center_safe_above_hz und edge_safe_above_hz jeder Zeile von CSV<byte value="xd"/>
speichern.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Ctrl+Right and Ctrl+Left move the readout to the next and the previous peak of<byte value="xd"/>
the table, exactly at its frequency. Readout at takes a frequency from From to<byte value="xd"/>
To, typed. A click moves the readout to the place; the mouse hovering shows its<byte value="xd"/>
own readout beside a dashed line and leaves the keyboard&apos;s where it was. The<byte value="xd"/>
frequency shown is the one evaluated, to every digit that sets it apart.<byte value="xd"/>
</source>
        <translation>Strg+Rechts und Strg+Links bewegen die Anzeige zur nächsten und zur vorigen<byte value="xd"/>
Spitze der Tabelle, genau auf ihre Frequenz. Anzeige bei nimmt eine getippte<byte value="xd"/>
Frequenz von Von bis Bis. Ein Klick bewegt die Anzeige an die Stelle; die Maus<byte value="xd"/>
zeigt beim Darüberfahren ihre eigene Anzeige neben einer gestrichelten Linie und<byte value="xd"/>
lässt die der Tastatur, wo sie war. Die gezeigte Frequenz ist die berechnete, mit<byte value="xd"/>
jeder Ziffer, die sie unterscheidet.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Quantity shows the impedance Z = F/v, the mobility Y = v/F = 1/Z or the<byte value="xd"/>
accelerance A = a/F = jωY (for a shaft, of the moment and angular velocity);<byte value="xd"/>
Y scale shows it as a magnitude on a log axis or as a level in dB, 20 log10 of<byte value="xd"/>
the magnitude over one unit of the chart unit&apos;s system: 1 N s/m, 1 m/(N s),<byte value="xd"/>
1 m/(N s²), or 1 lbf sec/in, 1 in/(lbf sec), 1 in/(lbf sec²). The readout, the<byte value="xd"/>
marks and a loaded measurement follow it, and Save CSV writes what<byte value="xd"/>
quenlix-calc --quantity impedance|mobility|accelerance writes.<byte value="xd"/>
</source>
        <translation>Größe zeigt die Impedanz Z = F/v, die Mobilität Y = v/F = 1/Z oder die<byte value="xd"/>
Akzeleranz A = a/F = jωY (bei einer Welle die von Moment und<byte value="xd"/>
Winkelgeschwindigkeit); Y-Skala zeigt sie als Betrag auf logarithmischer Achse<byte value="xd"/>
oder als Pegel in dB, 20 log10 des Betrags über einer Einheit des Systems der<byte value="xd"/>
Diagrammeinheit: 1 N s/m, 1 m/(N s), 1 m/(N s²) oder 1 lbf sec/in,<byte value="xd"/>
1 in/(lbf sec), 1 in/(lbf sec²). Die Anzeige, die Marken und eine geladene<byte value="xd"/>
Messung folgen ihr, und CSV speichern schreibt, was quenlix-calc --quantity<byte value="xd"/>
impedance|mobility|accelerance schreibt.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Vibration chooses the wave: longitudinal (the bar above), bending or torsion.<byte value="xd"/>
Bending and torsion take the section, Poisson&apos;s ratio and the shear modulus<byte value="xd"/>
given in the Waves window (Ctrl+B), with the calculator&apos;s material; where one<byte value="xd"/>
is missing the chart says which, and where to give it. A beam (Euler-Bernoulli,<byte value="xd"/>
B = EI (1 + jη)) has its ends free, pinned or clamped, the force at the end on<byte value="xd"/>
a free end; its peaks are roots such as cos x cosh x = ±1 and tan x = ±tanh x<byte value="xd"/>
(x = kL), its dashed lines 2(1+j)m&apos;c_B at the center and (1+j)m&apos;c_B/2 at a free<byte value="xd"/>
end, which grow as √f. Above the frequency where Timoshenko&apos;s beam (shear and<byte value="xd"/>
rotary inertia) departs by 5 % from the infinite beam&apos;s Z the chart is shaded.<byte value="xd"/>
A shaft (Saint-Venant, G (1 + jη)) has the bar&apos;s algebra, with the torsion<byte value="xd"/>
speed √(G J_T/(ρ I_p)) and √(G J_T ρ I_p) in place of c and ρcA: its chart is<byte value="xd"/>
the moment impedance M/Ω, in lbf in sec or N m sec. Save CSV writes what<byte value="xd"/>
quenlix-calc --wave bending|torsion --length L --ends E --sweep ... writes.<byte value="xd"/>
</source>
        <translation>Schwingung wählt die Welle: Längsschwingung (der Stab oben), Biege- oder<byte value="xd"/>
Torsionsschwingung. Biegung und Torsion nehmen den Querschnitt, die<byte value="xd"/>
Querkontraktionszahl und den Schubmodul aus dem Fenster Wellen (Strg+B), mit dem<byte value="xd"/>
Werkstoff des Rechners; fehlt eine Angabe, nennt das Diagramm sie und wo sie<byte value="xd"/>
einzugeben ist. Ein Balken (Euler-Bernoulli, B = EI (1 + jη)) hat freie,<byte value="xd"/>
gelenkige oder eingespannte Enden, die Kraft am Ende an einem freien Ende; seine<byte value="xd"/>
Spitzen sind Wurzeln wie cos x cosh x = ±1 und tan x = ±tanh x (x = kL), seine<byte value="xd"/>
gestrichelten Linien 2(1+j)m&apos;c_B in der Mitte und (1+j)m&apos;c_B/2 am freien Ende,<byte value="xd"/>
die mit √f wachsen. Oberhalb der Frequenz, bei der Timoshenkos Balken (Schub und<byte value="xd"/>
Drehträgheit) um 5 % vom Z des unendlichen Balkens abweicht, ist das Diagramm<byte value="xd"/>
schattiert. Eine Welle (Saint-Venant, G (1 + jη)) folgt der Algebra des Stabes,<byte value="xd"/>
mit der Torsionsgeschwindigkeit √(G J_T/(ρ I_p)) und √(G J_T ρ I_p) statt c und<byte value="xd"/>
ρcA: ihr Diagramm ist die Momentimpedanz M/Ω, in lbf in sec oder N m sec. CSV<byte value="xd"/>
speichern schreibt, was quenlix-calc --wave bending|torsion --length L --ends E<byte value="xd"/>
--sweep ... schreibt.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>WaveRows</name>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <source>Force impedance,
center (infinite)</source>
        <translation>Kraftimpedanz,
Mitte (unendlich)</translation>
    </message>
    <message>
        <source>Force impedance,
edge (free end)</source>
        <translation>Kraftimpedanz,
Rand (freies Ende)</translation>
    </message>
    <message>
        <source>Moment impedance,
center (infinite)</source>
        <translation>Momentimpedanz,
Mitte (unendlich)</translation>
    </message>
    <message>
        <source>Moment impedance,
edge (free end)</source>
        <translation>Momentimpedanz,
Rand (freies Ende)</translation>
    </message>
    <message>
        <source>Model holds
below</source>
        <translation>Modell gilt
unter</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Es fehlt</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>Längswelle</translation>
    </message>
    <message>
        <source>needs the calculator&apos;s modulus and density</source>
        <translation>braucht Elastizitätsmodul und Dichte des Rechners</translation>
    </message>
    <message>
        <source>needs a frequency</source>
        <translation>braucht eine Frequenz</translation>
    </message>
    <message>
        <source>Bending</source>
        <translation>Biegung</translation>
    </message>
    <message>
        <source>needs Poisson&apos;s ratio</source>
        <translation>braucht die Querkontraktionszahl</translation>
    </message>
    <message>
        <source>needs the section&apos;s height and shear coefficient for its limit</source>
        <translation>braucht Höhe und Schubkorrekturfaktor des Querschnitts für seine Grenze</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>needs a plate thickness</source>
        <translation>braucht eine Plattendicke</translation>
    </message>
    <message>
        <source>Torsion</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>needs the section&apos;s torsion constant and polar moment</source>
        <translation>braucht Torsionskonstante und polares Trägheitsmoment des Querschnitts</translation>
    </message>
</context>
<context>
    <name>WavesHelpText</name>
    <message>
        <source><byte value="xd"/>
Longitudinal wave<byte value="xd"/>
The calculator&apos;s thin bar on the window&apos;s section: c = √(E/ρ); a force at the<byte value="xd"/>
center of an infinite bar meets Zc = 2ρcA, at the end of a semi-infinite one<byte value="xd"/>
Ze = ρcA, both real and the same at every frequency; no moment. The bar is<byte value="xd"/>
thin: its sections stay plane, and the lateral motion of Poisson&apos;s contraction<byte value="xd"/>
carries no inertia. Love&apos;s rod gives that inertia its due,<byte value="xd"/>
c² = c0² - (ν r_p ω)², with r_p = √(I_p / A) the polar radius of gyration<byte value="xd"/>
(a bare area taken as a round bar&apos;s, √(A / (2π))): the window&apos;s limit is where<byte value="xd"/>
it lowers c by %1 %, f = c0 √(1 - (1 - %2)²) / (2π ν r_p). Above it the<byte value="xd"/>
wavelength is no longer long against the section.<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Längswelle<byte value="xd"/>
Der dünne Stab des Rechners auf dem Querschnitt des Fensters: c = √(E/ρ); eine<byte value="xd"/>
Kraft in der Mitte eines unendlichen Stabs trifft auf Zc = 2ρcA, am Ende eines<byte value="xd"/>
halbunendlichen auf Ze = ρcA, beide reell und bei jeder Frequenz gleich; kein<byte value="xd"/>
Moment. Der Stab ist dünn: Seine Querschnitte bleiben eben, und die seitliche<byte value="xd"/>
Bewegung der Querkontraktion trägt keine Trägheit. Loves Stab berücksichtigt<byte value="xd"/>
diese Trägheit, c² = c0² - (ν r_p ω)², mit r_p = √(I_p / A) dem polaren<byte value="xd"/>
Trägheitsradius (eine bloße Fläche als Rundstab genommen, √(A / (2π))): Die<byte value="xd"/>
Grenze des Fensters liegt dort, wo sie c um %1 % senkt,<byte value="xd"/>
f = c0 √(1 - (1 - %2)²) / (2π ν r_p). Darüber ist die Wellenlänge nicht mehr<byte value="xd"/>
lang gegen den Querschnitt.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1, by the calculator&apos;s steps:<byte value="xd"/>
  c = √(%2 Pa / %3 kg/m^3) = %4 m/sec = %5 ft/sec<byte value="xd"/>
    = %6 in/sec, wavelength c / f = %7 in<byte value="xd"/>
  A = %8 inch^2,<byte value="xd"/>
    Zc = ((%9 / %10) × %6) × %8 × 2<byte value="xd"/>
    = %11 lbf sec/in = %12 N sec/m, Ze = Zc / 2<byte value="xd"/>
  r_p = √(I_p / A) = %13 inch,<byte value="xd"/>
    f = %6 × √(1 - %14²) / (2π × %15 × %13)<byte value="xd"/>
      = %16 Hz<byte value="xd"/>
  The window shows:<byte value="xd"/>
    speed %17, wavelength %18<byte value="xd"/>
    force at the center %19<byte value="xd"/>
    force at the free end %20<byte value="xd"/>
    holds below %21<byte value="xd"/>
</source>
        <translation>%1, nach den Schritten des Rechners:<byte value="xd"/>
  c = √(%2 Pa / %3 kg/m^3) = %4 m/sec = %5 ft/sec<byte value="xd"/>
    = %6 in/sec, Wellenlänge c / f = %7 in<byte value="xd"/>
  A = %8 inch^2,<byte value="xd"/>
    Zc = ((%9 / %10) × %6) × %8 × 2<byte value="xd"/>
    = %11 lbf sec/in = %12 N sec/m, Ze = Zc / 2<byte value="xd"/>
  r_p = √(I_p / A) = %13 inch,<byte value="xd"/>
    f = %6 × √(1 - %14²) / (2π × %15 × %13)<byte value="xd"/>
      = %16 Hz<byte value="xd"/>
  Das Fenster zeigt:<byte value="xd"/>
    Geschwindigkeit %17, Wellenlänge %18<byte value="xd"/>
    Kraft in der Mitte %19<byte value="xd"/>
    Kraft am freien Ende %20<byte value="xd"/>
    gilt unter %21<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Bending wave<byte value="xd"/>
Euler–Bernoulli&apos;s beam: m&apos; = ρA, B = EI, a wave e^(j(ωt - kx)) with<byte value="xd"/>
k = (ω² m&apos; / B)^(1/4), whose phase speed c_B = ω / k grows as √f, wavelength<byte value="xd"/>
2π / k. A force or a moment also raises a near field, e^(-kx), which is why<byte value="xd"/>
the impedances are complex without loss:<byte value="xd"/>
  force, infinite beam: 2 (1 + j) m&apos; c_B;  free end: (1 + j) m&apos; c_B / 2<byte value="xd"/>
  moment, infinite beam: 2 (1 - j) B k / ω;  free end: (1 - j) B k / (2ω)<byte value="xd"/>
The sections stay plane and normal to the axis, and their turning carries no<byte value="xd"/>
inertia: true while the wavelength is long against the height. Timoshenko&apos;s<byte value="xd"/>
beam adds the shear (with Cowper&apos;s shear coefficient κ, for a round bar<byte value="xd"/>
6 (1 + ν) / (7 + 6ν)) and the rotary inertia; the window&apos;s limit is the<byte value="xd"/>
frequency where the infinite beam&apos;s force impedance is 5 % (of the complex<byte value="xd"/>
value) from Timoshenko&apos;s. It needs the section&apos;s height, κ and the shear<byte value="xd"/>
modulus.<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Biegewelle<byte value="xd"/>
Der Euler-Bernoulli-Balken: m&apos; = ρA, B = EI, eine Welle e^(j(ωt - kx)) mit<byte value="xd"/>
k = (ω² m&apos; / B)^(1/4), deren Phasengeschwindigkeit c_B = ω / k mit √f wächst,<byte value="xd"/>
Wellenlänge 2π / k. Eine Kraft oder ein Moment erregt auch ein Nahfeld,<byte value="xd"/>
e^(-kx); darum sind die Impedanzen auch ohne Verlust komplex:<byte value="xd"/>
  Kraft, unendlicher Balken: 2 (1 + j) m&apos; c_B;  freies Ende: (1 + j) m&apos; c_B / 2<byte value="xd"/>
  Moment, unendlicher Balken: 2 (1 - j) B k / ω;  freies Ende: (1 - j) B k / (2ω)<byte value="xd"/>
Die Querschnitte bleiben eben und senkrecht zur Achse, und ihr Drehen trägt<byte value="xd"/>
keine Trägheit: Das gilt, solange die Wellenlänge lang gegen die Höhe ist. Der<byte value="xd"/>
Timoshenko-Balken nimmt den Schub (mit Cowpers Schubkorrekturfaktor κ, für<byte value="xd"/>
einen Rundstab 6 (1 + ν) / (7 + 6ν)) und die Drehträgheit hinzu; die Grenze des<byte value="xd"/>
Fensters ist die Frequenz, bei der die Kraftimpedanz des unendlichen Balkens<byte value="xd"/>
5 % (vom komplexen Wert) von der Timoshenkos abweicht. Sie braucht die Höhe des<byte value="xd"/>
Querschnitts, κ und den Schubmodul.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1: A = %2 inch^2, I = %3 inch^4<byte value="xd"/>
  m&apos; = (%4 / %5) × %2 = %6 lbf sec^2/in^2<byte value="xd"/>
  B = %7 × %3 = %8 lbf in^2<byte value="xd"/>
  ω = 2π × %9 = %10 rad/sec<byte value="xd"/>
  k = (ω² m&apos; / B)^(1/4) = %11 1/in<byte value="xd"/>
  c_B = ω / k = %12 in/sec, wavelength 2π / k = %13 in<byte value="xd"/>
  m&apos; c_B = %14 lbf sec/in, B k / ω = %15 lbf in sec<byte value="xd"/>
  κ = %16<byte value="xd"/>
  The window shows:<byte value="xd"/>
    speed %17, wavelength %18<byte value="xd"/>
    force at the center %19<byte value="xd"/>
    force at the free end %20<byte value="xd"/>
    moment at the center %21<byte value="xd"/>
    moment at the free end %22<byte value="xd"/>
    holds below %23<byte value="xd"/>
</source>
        <translation>%1: A = %2 inch^2, I = %3 inch^4<byte value="xd"/>
  m&apos; = (%4 / %5) × %2 = %6 lbf sec^2/in^2<byte value="xd"/>
  B = %7 × %3 = %8 lbf in^2<byte value="xd"/>
  ω = 2π × %9 = %10 rad/sec<byte value="xd"/>
  k = (ω² m&apos; / B)^(1/4) = %11 1/in<byte value="xd"/>
  c_B = ω / k = %12 in/sec, Wellenlänge 2π / k = %13 in<byte value="xd"/>
  m&apos; c_B = %14 lbf sec/in, B k / ω = %15 lbf in sec<byte value="xd"/>
  κ = %16<byte value="xd"/>
  Das Fenster zeigt:<byte value="xd"/>
    Geschwindigkeit %17, Wellenlänge %18<byte value="xd"/>
    Kraft in der Mitte %19<byte value="xd"/>
    Kraft am freien Ende %20<byte value="xd"/>
    Moment in der Mitte %21<byte value="xd"/>
    Moment am freien Ende %22<byte value="xd"/>
    gilt unter %23<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Torsion wave<byte value="xd"/>
Saint-Venant&apos;s shaft: each section turns as a whole and warps freely, so the<byte value="xd"/>
wave&apos;s speed c_T = √(G J_T / (ρ I_p)) is the same at every frequency. A moment<byte value="xd"/>
at the end of a semi-infinite shaft meets Z_M = √(G J_T ρ I_p), at the center<byte value="xd"/>
of an infinite one twice that; the wave takes no force. J_T (the stiffness)<byte value="xd"/>
equals I_p (the inertia) for a round bar and a tube alone. For these the model<byte value="xd"/>
is exact (their first torsion wave does not disperse), and the window gives no<byte value="xd"/>
limit; for another section it holds while the wavelength is long against the<byte value="xd"/>
section, where the warping&apos;s own inertia is small.<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Torsionswelle<byte value="xd"/>
Der Saint-Venant-Torsionsstab: Jeder Querschnitt dreht sich als Ganzes und<byte value="xd"/>
verwölbt sich frei, daher ist die Geschwindigkeit der Welle,<byte value="xd"/>
c_T = √(G J_T / (ρ I_p)), bei jeder Frequenz gleich. Ein Moment am Ende eines<byte value="xd"/>
halbunendlichen Torsionsstabs trifft auf Z_M = √(G J_T ρ I_p), in der Mitte<byte value="xd"/>
eines unendlichen auf das Doppelte; die Welle nimmt keine Kraft auf. J_T (die<byte value="xd"/>
Steifigkeit) ist nur bei Rundstab und Rohr gleich I_p (der Trägheit). Für diese<byte value="xd"/>
ist das Modell exakt (ihre erste Torsionswelle ist dispersionsfrei), und das<byte value="xd"/>
Fenster nennt keine Grenze; für einen anderen Querschnitt gilt es, solange die<byte value="xd"/>
Wellenlänge lang gegen den Querschnitt ist, wo die Trägheit der Verwölbung<byte value="xd"/>
klein bleibt.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1: J_T = I_p = %2 inch^4,<byte value="xd"/>
  ρ = %3 / %4 = %5 lbf sec^2/in^4<byte value="xd"/>
  c_T = √(%6 × J_T / (ρ I_p)) = %7 in/sec<byte value="xd"/>
  wavelength c_T / f = %8 in<byte value="xd"/>
  Z_M = √(%6 × J_T × ρ × I_p) = %9 lbf in sec<byte value="xd"/>
    at the end, twice that at the center<byte value="xd"/>
  The window shows:<byte value="xd"/>
    speed %10, wavelength %11<byte value="xd"/>
    moment at the center %12<byte value="xd"/>
    moment at the free end %13<byte value="xd"/>
</source>
        <translation>%1: J_T = I_p = %2 inch^4,<byte value="xd"/>
  ρ = %3 / %4 = %5 lbf sec^2/in^4<byte value="xd"/>
  c_T = √(%6 × J_T / (ρ I_p)) = %7 in/sec<byte value="xd"/>
  Wellenlänge c_T / f = %8 in<byte value="xd"/>
  Z_M = √(%6 × J_T × ρ × I_p) = %9 lbf in sec<byte value="xd"/>
    am Ende, das Doppelte in der Mitte<byte value="xd"/>
  Das Fenster zeigt:<byte value="xd"/>
    Geschwindigkeit %10, Wellenlänge %11<byte value="xd"/>
    Moment in der Mitte %12<byte value="xd"/>
    Moment am freien Ende %13<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Plate wave<byte value="xd"/>
A thin (Kirchhoff) plate of thickness h, bending: B&apos;&apos; = E h³ / (12 (1 - ν²)),<byte value="xd"/>
m&apos;&apos; = ρh, k = (ω² m&apos;&apos; / B&apos;&apos;)^(1/4), speed ω / k, wavelength 2π / k. A force<byte value="xd"/>
at the center of an infinite plate meets 8 √(B&apos;&apos; m&apos;&apos;), at the free edge of a<byte value="xd"/>
semi-infinite plate C_e √(B&apos;&apos; m&apos;&apos;), with C_e worked out from the free edge&apos;s<byte value="xd"/>
conditions (%1 at ν = 0.3, √6 = %2 at ν = 0): both real and the same<byte value="xd"/>
at every frequency; no moment. Its normals stay straight and normal to the<byte value="xd"/>
mid-plane, and their turning carries no inertia: it holds while the bending<byte value="xd"/>
wavelength is at least %3 h, where shear and rotary inertia (Mindlin&apos;s plate)<byte value="xd"/>
are small, below f = 2π √(B&apos;&apos; / m&apos;&apos;) / (%3 h)².<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Plattenwelle<byte value="xd"/>
Eine dünne (Kirchhoff-)Platte der Dicke h in Biegung: B&apos;&apos; = E h³ / (12 (1 - ν²)),<byte value="xd"/>
m&apos;&apos; = ρh, k = (ω² m&apos;&apos; / B&apos;&apos;)^(1/4), Geschwindigkeit ω / k, Wellenlänge 2π / k.<byte value="xd"/>
Eine Kraft in der Mitte einer unendlichen Platte trifft auf 8 √(B&apos;&apos; m&apos;&apos;), am<byte value="xd"/>
freien Rand einer halbunendlichen Platte auf C_e √(B&apos;&apos; m&apos;&apos;), C_e aus den<byte value="xd"/>
Bedingungen des freien Randes berechnet (%1 bei ν = 0.3, √6 = %2 bei<byte value="xd"/>
ν = 0): beide reell und bei jeder Frequenz gleich; kein Moment. Ihre Normalen<byte value="xd"/>
bleiben gerade und senkrecht zur Mittelfläche, und ihr Drehen trägt keine<byte value="xd"/>
Trägheit: Sie gilt, solange die Biegewellenlänge mindestens %3 h ist, wo Schub<byte value="xd"/>
und Drehträgheit (Mindlins Platte) klein sind, also unter<byte value="xd"/>
f = 2π √(B&apos;&apos; / m&apos;&apos;) / (%3 h)².<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1: h = %2 inch,<byte value="xd"/>
  B&apos;&apos; = %3 × %2³ / (12 (1 - %4²)) = %5 lbf in<byte value="xd"/>
  m&apos;&apos; = (%6 / %7) × %2 = %8 lbf sec^2/in^3<byte value="xd"/>
  k = %9 1/in, speed ω / k = %10 in/sec<byte value="xd"/>
  wavelength 2π / k = %11 in<byte value="xd"/>
  √(B&apos;&apos; m&apos;&apos;) = %12 lbf sec/in, C_e(%4) = %13<byte value="xd"/>
  f = 2π √(B&apos;&apos; / m&apos;&apos;) / (%20 h)² = %14 Hz<byte value="xd"/>
  The window shows:<byte value="xd"/>
    speed %15, wavelength %16<byte value="xd"/>
    force at the center %17<byte value="xd"/>
    force at the free edge %18<byte value="xd"/>
    holds below %19<byte value="xd"/>
</source>
        <translation>%1: h = %2 inch,<byte value="xd"/>
  B&apos;&apos; = %3 × %2³ / (12 (1 - %4²)) = %5 lbf in<byte value="xd"/>
  m&apos;&apos; = (%6 / %7) × %2 = %8 lbf sec^2/in^3<byte value="xd"/>
  k = %9 1/in, Geschwindigkeit ω / k = %10 in/sec<byte value="xd"/>
  Wellenlänge 2π / k = %11 in<byte value="xd"/>
  √(B&apos;&apos; m&apos;&apos;) = %12 lbf sec/in, C_e(%4) = %13<byte value="xd"/>
  f = 2π √(B&apos;&apos; / m&apos;&apos;) / (%20 h)² = %14 Hz<byte value="xd"/>
  Das Fenster zeigt:<byte value="xd"/>
    Geschwindigkeit %15, Wellenlänge %16<byte value="xd"/>
    Kraft in der Mitte %17<byte value="xd"/>
    Kraft am freien Rand %18<byte value="xd"/>
    gilt unter %19<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Waves<byte value="xd"/>
Ctrl+B, or Waves in the window menu, opens a window beside the calculator with<byte value="xd"/>
every wave of the calculator&apos;s material side by side, at a frequency of its<byte value="xd"/>
own: speed, wavelength, the force and moment impedances at the center of an<byte value="xd"/>
infinite member and at a free end, in both unit systems, and the frequency<byte value="xd"/>
below which each model holds. It follows the calculator on every keystroke.<byte value="xd"/>
The section is the calculator&apos;s area (the longitudinal wave alone needs no<byte value="xd"/>
more), or a round bar, a tube, a rectangle (width b along the neutral axis,<byte value="xd"/>
height h in the plane of bending) or typed values, in inch or cm; the window<byte value="xd"/>
shows the area A, the second moment I, the torsion constant J_T and the polar<byte value="xd"/>
moment I_p it gives. A section of its own whose area differs from the<byte value="xd"/>
calculator&apos;s is said so, with a button that types the area there.<byte value="xd"/>
Poisson&apos;s ratio and the shear modulus are the library&apos;s (G = E / (2 (1 + ν))<byte value="xd"/>
for the metals), typed for Other; G10 and Graphite Epoxy are laminates, whose<byte value="xd"/>
shear modulus must be typed. A row that lacks an input says which.<byte value="xd"/>
Every wave is computed without loss in the calculator&apos;s US chain: E in psi, a<byte value="xd"/>
mass density ρ [lbm/in^3] / %1 in lbf sec^2/in^4, lengths in inches. The SI<byte value="xd"/>
lines come from it by the calculator&apos;s factors: speeds and lengths × %2 to<byte value="xd"/>
m/sec and m, force impedances × 1/%3 × 1/%2 to N sec/m, moment<byte value="xd"/>
impedances × 1/%3 × %2 to N m sec.<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Wellen<byte value="xd"/>
Strg+B oder Wellen im Fenstermenü öffnet neben dem Rechner ein Fenster mit<byte value="xd"/>
allen Wellen im Werkstoff des Rechners nebeneinander, bei einer eigenen<byte value="xd"/>
Frequenz: Geschwindigkeit, Wellenlänge, die Kraft- und Momentimpedanzen in der<byte value="xd"/>
Mitte eines unendlichen Bauteils und an einem freien Ende, in beiden<byte value="xd"/>
Einheitensystemen, und die Frequenz, unter der jedes Modell gilt. Es folgt dem<byte value="xd"/>
Rechner bei jedem Tastendruck.<byte value="xd"/>
Der Querschnitt ist die Querschnittsfläche des Rechners (die Längswelle braucht<byte value="xd"/>
nicht mehr), ein Rundstab, ein Rohr, ein Rechteck (Breite b entlang der<byte value="xd"/>
neutralen Faser, Höhe h in der Biegeebene) oder eingegebene Werte, in inch oder<byte value="xd"/>
cm; das Fenster zeigt die Fläche A, das Flächenträgheitsmoment I, die<byte value="xd"/>
Torsionskonstante J_T und das polare Trägheitsmoment I_p, die er ergibt. Weicht<byte value="xd"/>
die Fläche eines eigenen Querschnitts von der des Rechners ab, sagt das Fenster<byte value="xd"/>
es, mit einer Schaltfläche, die die Fläche dort eingibt.<byte value="xd"/>
Querkontraktionszahl und Schubmodul sind die der Bibliothek (G = E / (2 (1 + ν))<byte value="xd"/>
für die Metalle), bei Andere eingegeben; G10 und Graphit-Epoxid sind Laminate,<byte value="xd"/>
deren Schubmodul eingegeben werden muss. Eine Zeile, der eine Eingabe fehlt,<byte value="xd"/>
sagt, welche.<byte value="xd"/>
Jede Welle wird ohne Verlust in der US-Kette des Rechners gerechnet: E in psi,<byte value="xd"/>
eine Dichte ρ [lbm/in^3] / %1 in lbf sec^2/in^4, Längen in inch. Die SI-Zeilen<byte value="xd"/>
entstehen daraus mit den Faktoren des Rechners: Geschwindigkeiten und Längen<byte value="xd"/>
× %2 in m/sec und m, Kraftimpedanzen × 1/%3 × 1/%2 in N sec/m,<byte value="xd"/>
Momentimpedanzen × 1/%3 × %2 in N m sec.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Each wave below is worked for two round bars (A = π d²/4, I = π d⁴/64,<byte value="xd"/>
J_T = I_p = π d⁴/32) and two plates, as the window computes them:<byte value="xd"/>
  %1 in psi, lbm/in^3 and inch: d = %2 inch, a plate of h = %3 inch,<byte value="xd"/>
    f = %4 Hz; E = %5 psi, ρ = %6 lbm/in^3, ν = %7,<byte value="xd"/>
    G = E / (2 (1 + ν)) = %8 psi<byte value="xd"/>
  %9 in Pa, kg/m^3 and cm: d = %10 cm, a plate of h = %11 cm, f = %12 Hz;<byte value="xd"/>
    E = %13 Pa, ρ = %14 kg/m^3, ν = %15; in the US chain<byte value="xd"/>
    E = %13 × %16 = %17 psi,<byte value="xd"/>
    ρ = %14 × %18 = %19 lbm/in^3,<byte value="xd"/>
    G = E / (2 (1 + ν)) = %20 psi,<byte value="xd"/>
    d = %10 × %21 / %22 = %23 inch,<byte value="xd"/>
    h = %11 × %21 / %22 = %24 inch<byte value="xd"/>
</source>
        <translation>Jede Welle unten wird für zwei Rundstäbe (A = π d²/4, I = π d⁴/64,<byte value="xd"/>
J_T = I_p = π d⁴/32) und zwei Platten durchgerechnet, wie das Fenster sie rechnet:<byte value="xd"/>
  %1 in psi, lbm/in^3 und inch: d = %2 inch, eine Platte mit h = %3 inch,<byte value="xd"/>
    f = %4 Hz; E = %5 psi, ρ = %6 lbm/in^3, ν = %7,<byte value="xd"/>
    G = E / (2 (1 + ν)) = %8 psi<byte value="xd"/>
  %9 in Pa, kg/m^3 und cm: d = %10 cm, eine Platte mit h = %11 cm, f = %12 Hz;<byte value="xd"/>
    E = %13 Pa, ρ = %14 kg/m^3, ν = %15; in der US-Kette<byte value="xd"/>
    E = %13 × %16 = %17 psi,<byte value="xd"/>
    ρ = %14 × %18 = %19 lbm/in^3,<byte value="xd"/>
    G = E / (2 (1 + ν)) = %20 psi,<byte value="xd"/>
    d = %10 × %21 / %22 = %23 inch,<byte value="xd"/>
    h = %11 × %21 / %22 = %24 inch<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
A finite member<byte value="xd"/>
A member of length L with a loss factor η shows these numbers only where the<byte value="xd"/>
wave that comes back from its far ends has died away on the way. Its |Z|<byte value="xd"/>
stays within %1 % of the infinite member&apos;s number, whatever its ends, above<byte value="xd"/>
the frequency where η k L reaches about %2 for the bar and the shaft<byte value="xd"/>
(k = ω / c) and about %3 for a beam (k its bending wavenumber), for a small η<byte value="xd"/>
and a force or a moment at an end; at the center each half is L / 2, so that<byte value="xd"/>
frequency is %4 times higher for the bar and the shaft and %5 times for the<byte value="xd"/>
beam. Without loss no frequency is safe.<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Ein endliches Bauteil<byte value="xd"/>
Ein Bauteil der Länge L mit einem Verlustfaktor η zeigt diese Zahlen nur dort,<byte value="xd"/>
wo die Welle, die von seinen fernen Enden zurückkommt, auf dem Weg abgeklungen<byte value="xd"/>
ist. Sein |Z| bleibt, welche Enden es auch hat, innerhalb von %1 % der Zahl des<byte value="xd"/>
unendlichen Bauteils oberhalb der Frequenz, bei der η k L für Stab und<byte value="xd"/>
Torsionsstab etwa %2 erreicht (k = ω / c) und für einen Balken etwa %3 (k seine<byte value="xd"/>
Biegewellenzahl), bei kleinem η und einer Kraft oder einem Moment an einem<byte value="xd"/>
Ende; in der Mitte ist jede Hälfte L / 2 lang, die Frequenz also für Stab und<byte value="xd"/>
Torsionsstab %4-mal und für den Balken %5-mal so hoch. Ohne Verlust ist keine<byte value="xd"/>
Frequenz sicher.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>WavesWindow</name>
    <message>
        <source>Waves</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>as the calculator&apos;s area</source>
        <translation>Fläche des Rechners</translation>
    </message>
    <message>
        <source>round</source>
        <translation>rund</translation>
    </message>
    <message>
        <source>tube</source>
        <translation>Rohr</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>eingegeben</translation>
    </message>
    <message>
        <source>&amp;Section:</source>
        <translation>&amp;Querschnitt:</translation>
    </message>
    <message>
        <source>Length &amp;unit:</source>
        <translation>Längen&amp;einheit:</translation>
    </message>
    <message>
        <source>Only the calculator&apos;s area is known: the longitudinal wave alone can be computed. Choose a section for the others.</source>
        <translation>Nur die Querschnittsfläche des Rechners ist bekannt: allein die Längswelle lässt sich berechnen. Wählen Sie für die anderen einen Querschnitt.</translation>
    </message>
    <message>
        <source>&amp;Diameter:</source>
        <translation>&amp;Durchmesser:</translation>
    </message>
    <message>
        <source>Outer &amp;diameter:</source>
        <translation>Außen&amp;durchmesser:</translation>
    </message>
    <message>
        <source>&amp;Wall:</source>
        <translation>&amp;Wand:</translation>
    </message>
    <message>
        <source>&amp;Width (along the neutral axis):</source>
        <translation>&amp;Breite (entlang der neutralen Faser):</translation>
    </message>
    <message>
        <source>&amp;Height (in the plane of bending):</source>
        <translation>&amp;Höhe (in der Biegeebene):</translation>
    </message>
    <message>
        <source>&amp;Area:</source>
        <translation>&amp;Fläche:</translation>
    </message>
    <message>
        <source>Second &amp;moment I:</source>
        <translation>Flächenträgheits&amp;moment I:</translation>
    </message>
    <message>
        <source>&amp;Torsion constant J_T (if known):</source>
        <translation>&amp;Torsionskonstante J_T (falls bekannt):</translation>
    </message>
    <message>
        <source>&amp;Polar moment I_p (if known):</source>
        <translation>&amp;Polares Trägheitsmoment I_p (falls bekannt):</translation>
    </message>
    <message>
        <source>&amp;Height (if known):</source>
        <translation>&amp;Höhe (falls bekannt):</translation>
    </message>
    <message>
        <source>Shear &amp;coefficient (if known):</source>
        <translation>&amp;Schubkorrekturfaktor (falls bekannt):</translation>
    </message>
    <message>
        <source>Put This Area &amp;into the Calculator</source>
        <translation>Diese Fläche &amp;in den Rechner übernehmen</translation>
    </message>
    <message>
        <source>P&amp;oisson&apos;s ratio:</source>
        <translation>Quer&amp;kontraktionszahl:</translation>
    </message>
    <message>
        <source>Shea&amp;r modulus:</source>
        <translation>Sch&amp;ubmodul:</translation>
    </message>
    <message>
        <source>&amp;Frequency:</source>
        <translation>F&amp;requenz:</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>%1 is isotropic: G = E / (2 (1 + ν)).</source>
        <translation>%1 ist isotrop: G = E / (2 (1 + ν)).</translation>
    </message>
    <message>
        <source>%1 is a laminate: its shear modulus is not E / (2 (1 + ν)). Type it: the bending limit needs it.</source>
        <translation>%1 ist ein Laminat: sein Schubmodul ist nicht E / (2 (1 + ν)). Geben Sie ihn ein: die Grenze der Biegung braucht ihn.</translation>
    </message>
    <message>
        <source>Left empty, G = E / (2 (1 + ν)), as for an isotropic material.</source>
        <translation>Leer gelassen gilt G = E / (2 (1 + ν)), wie für einen isotropen Werkstoff.</translation>
    </message>
    <message>
        <source>%1: type a number above 0.</source>
        <translation>%1: Geben Sie eine Zahl über 0 ein.</translation>
    </message>
    <message>
        <source>needs a section with a second moment</source>
        <translation>braucht einen Querschnitt mit Flächenträgheitsmoment</translation>
    </message>
    <message>
        <source>Wall: type less than half the outer diameter.</source>
        <translation>Wand: Geben Sie weniger als den halben Außendurchmesser ein.</translation>
    </message>
    <message>
        <source>needs a usable section: mend the marked entry</source>
        <translation>braucht einen brauchbaren Querschnitt: berichtigen Sie die markierte Eingabe</translation>
    </message>
    <message>
        <source>%1: type a number above 0 and at most 1.</source>
        <translation>%1: Geben Sie eine Zahl über 0 und höchstens 1 ein.</translation>
    </message>
    <message>
        <source>needs the calculator&apos;s area</source>
        <translation>braucht die Querschnittsfläche des Rechners</translation>
    </message>
    <message>
        <source>needs an area below 1000000 %1, as the calculator does</source>
        <translation>braucht wie der Rechner eine Fläche unter 1000000 %1</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio: type a number from 0 to below 0.5.</source>
        <translation>Querkontraktionszahl: Geben Sie eine Zahl von 0 bis unter 0.5 ein.</translation>
    </message>
    <message>
        <source>Shear modulus: type a number above 0.</source>
        <translation>Schubmodul: Geben Sie eine Zahl über 0 ein.</translation>
    </message>
    <message>
        <source>needs the laminate&apos;s shear modulus, typed above</source>
        <translation>braucht den Schubmodul des Laminats, oben eingegeben</translation>
    </message>
    <message>
        <source>needs a usable shear modulus</source>
        <translation>braucht einen brauchbaren Schubmodul</translation>
    </message>
    <message>
        <source>A = %1 %2, the calculator&apos;s</source>
        <translation>A = %1 %2, die des Rechners</translation>
    </message>
    <message>
        <source>This section&apos;s area, %1 %2, differs from the calculator&apos;s, %3 %4: the longitudinal row is this section&apos;s.</source>
        <translation>Die Fläche dieses Querschnitts, %1 %2, weicht von der des Rechners ab, %3 %4: die Zeile der Längswelle gilt für diesen Querschnitt.</translation>
    </message>
    <message>
        <source>Frequency: type a number above 0 and at most 1e9.</source>
        <translation>Frequenz: Geben Sie eine Zahl über 0 und höchstens 1e9 ein.</translation>
    </message>
    <message>
        <source>Pla&amp;te thickness:</source>
        <translation>Pla&amp;ttendicke:</translation>
    </message>
    <message>
        <source>needs Poisson&apos;s ratio or a typed shear modulus</source>
        <translation>braucht die Querkontraktionszahl oder einen eingegebenen Schubmodul</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <translation>&amp;Schließen	Alt+F4</translation>
    </message>
</context>
</TS>
